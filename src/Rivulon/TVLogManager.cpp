#include "Rivulon/TVLogManager.h"

#include "Rivulon/FileList.h"
#include "Rivulon/ProjectConfig.h"
#include "platform/Platform.h"
#include "wire/Md5.h"

namespace gamehall {
namespace {

constexpr std::chrono::hours kLogLifetime{24};
constexpr int kMillisecondsPerSecond = 1000;

} // namespace

TVLogManager::TVLogManager(bool isScrError)
{
    loadGameSetting();
    if (g_ProjectConfig->DEBUG != kDebugLevelLogFile)
        return;

    platform::Platform& device = platform::current();
    const platform::Path folder = device.files().folder(platform::Storage::Log);
    const platform::Path dated = folder / device.clock().formatLocalTime("%Y_%-m_%-d_%-H_%-M_%-S_debug.log");
    logInfo("logFile {}", dated.string());

    platform::Path file = dated;
    if (device.kind() == kPlatformWin32) {
        file = folder / "debug.log";
        std::error_code error;
        if (!isScrError)
            std::filesystem::remove(file, error);
    }

    FileList logs("log_cache.txt");
    const std::string digest = md5(dated.string());
    if (!logs.find(digest))
        logs.add({.md5 = digest, .fullPath = dated.string()});
    startLog(file);
    logs.removeExpired(kLogLifetime,
        [&](const FileList::Entry& entry) { return platform::isInside(folder, entry.fullPath); });
}

void TVLogManager::startLog(const std::filesystem::path& file)
{
    m_sink.emplace([file, &clock = platform::current().clock()](LogLevel, std::string_view text) {
        platform::appendToFile(file,
            fmt::format(
                "[{}  {}]  {}\n", clock.formatLocalTime("%c"), clock.nowMs() % kMillisecondsPerSecond, text));
    });
}

} // namespace gamehall
