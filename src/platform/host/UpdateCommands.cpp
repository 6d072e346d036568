#include "platform/host/UpdateCommands.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Workers.h"
#include "platform/host/UpdateFiles.h"

namespace gamehall::platform {
namespace {

constexpr int kFailed = 0;

std::optional<Path> pathBelow(const Path& folder, const std::string& text)
{
    Path path = text;
    if (!path.has_filename())
        path = path.parent_path();
    auto inside = path.is_absolute() ? resolveInside(folder, path.native()) : std::nullopt;
    if (!inside)
        logError("'{}' lies outside the update folders", text);
    return inside;
}

} // namespace

UpdateCommands::UpdateCommands(Platform& platform)
    : m_platform(platform)
{
}

std::optional<Path> UpdateCommands::downloadPath(const std::string& path) const
{
    return pathBelow(m_platform.files().folder(Storage::User), path);
}

std::optional<Path> UpdateCommands::installPath(const std::string& path) const
{
    const Path folder = m_platform.files().folder(Storage::Update);
    return Path(path) / "" == folder / "" ? folder : pathBelow(folder, path);
}

Json UpdateCommands::patchUpdateDir(const HostRequest& request)
{
    const Path folder = request.text("dirPath");
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) && downloadPath(folder))
        std::filesystem::create_directories(folder, error);
    return {};
}

Json UpdateCommands::getInternalUpdatePath(const HostRequest&)
{
    return {{"internal_update_path", (m_platform.files().folder(Storage::Update) / "").string()}};
}

Json UpdateCommands::unZipFileForUpdate(const HostRequest& request)
{
    const std::string name = request.text("zipFilePath");
    const auto archive = downloadPath(name);
    const auto target = downloadPath(request.text("targetDir"));
    const auto work = [archive, target, md5 = request.text("md5")](const std::stop_token& stop) {
        return archive && target ? static_cast<int>(unzip(*archive, md5, *target, stop)) : kFailed;
    };
    const auto report = [this, name](int result) {
        sendHostEvent(m_platform, "unZipFileForUpdate", {{"zipFilePath", name}, {"result", result}});
    };
    return submit(request, {work, report});
}

Json UpdateCommands::copyFolder(const HostRequest& request)
{
    const std::string name = request.text("destDir");
    const auto source = downloadPath(request.text("srcDir"));
    const auto target = installPath(name);
    const auto work = [source, target](const std::stop_token& stop) {
        return source && target && platform::copyFolder(*source, *target, stop);
    };
    const auto report = [this, name](int result) {
        sendHostEvent(m_platform, "CopyFolder", {{"destDir", name}, {"result", result}});
    };
    return submit(request, {work, report});
}

Json UpdateCommands::deleteFolder(const HostRequest& request)
{
    const auto work = [folder = downloadPath(request.text("dir"))](const std::stop_token&) {
        std::error_code error;
        if (folder)
            std::filesystem::remove_all(*folder, error);
        return folder && !error;
    };
    return submit(request, {work, [](int) {}});
}

Json UpdateCommands::verifyMD5(const HostRequest& request)
{
    const std::string name = request.text("filePath");
    const auto work = [file = downloadPath(name), md5 = request.text("MD5")](
                          const std::stop_token&) { return file && hasDigest(*file, md5); };
    const auto report = [this, name](int result) {
        Record& record = m_platform.records()["verifyMD5"];
        record.setString("filePath", name);
        record.setInt("result", result);
        m_platform.callEntry("event_verify_md5");
    };
    return submit(request, {work, report});
}

Json UpdateCommands::mergeNewApk(const HostRequest&)
{
    return failPackageStep("event_merge_new_apk");
}

Json UpdateCommands::patchApkInstall(const HostRequest&)
{
    return failPackageStep("event_install_apk");
}

Json UpdateCommands::failPackageStep(std::string entry)
{
    m_platform.workers().post([this, entry = std::move(entry)] {
        m_platform.records()["patchUpdate"].setInt("result", kFailed);
        m_platform.callEntry(entry);
    });
    return {};
}

Json UpdateCommands::submit(const HostRequest& request, Task task)
{
    if (request.sync)
        return {{"result", task.work({})}};
    m_tasks.push_back(std::move(task));
    if (m_tasks.size() == 1)
        startFirstTask();
    return {};
}

void UpdateCommands::startFirstTask()
{
    m_platform.workers().start([this, task = m_tasks.front()](const Workers::Job& job) {
        job.report([this, report = task.report, result = task.work(job.stopToken())] {
            m_tasks.pop_front();
            if (!m_tasks.empty())
                startFirstTask();
            report(result);
        });
    });
}

} // namespace gamehall::platform
