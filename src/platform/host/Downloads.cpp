#include "platform/host/Downloads.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/host/HostProtocol.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"
#include "platform/storage/FileIo.h"

#include <filesystem>

namespace gamehall::platform {
namespace {

using Done = std::function<void(const HttpResponse&)>;

Workers::JobId startDownload(
    Platform& platform, HttpRequest request, const std::string& path, Done done, HttpProgress progress = {})
{
    request.saveTo = resolveInside(platform.files().dataFolder(), path);
    if (request.saveTo)
        return startHttp(platform.workers(), std::move(request), std::move(done), std::move(progress));
    logError("a download to '{}' would leave the data folder", path);
    return platform.workers().run(
        [] { return HttpResponse{.error = HttpError::BadRequest}; }, std::move(done));
}

int resultOf(const HttpResponse& response)
{
    if (response.succeeded())
        return FileDownloadNS::kSucceeded;
    return response.error == HttpError::Timeout ? FileDownloadNS::kTimedOut : FileDownloadNS::kFailed;
}

/// Says which download the next entry call is about, and returns the record for its result.
Record& selectResultRecord(Platform& platform, int64_t id)
{
    platform.records()[FileDownloadNS::kRecord].setInt(FileDownloadNS::kId, id);
    return platform.records()[fmt::format("{}{}", FileDownloadNS::kRecord, id)];
}

} // namespace

Downloads::Downloads(Platform& platform)
    : m_platform(platform)
{
}

void Downloads::getImage(const HostRequest& request)
{
    const std::string url = request.text("url");
    const std::string savePath = request.text("savePath");
    if (!m_images.insert(savePath).second)
        return;
    startDownload(m_platform, {.url = url, .mostBytes = kMostPictureFileBytes}, savePath,
        [this, url, savePath](const HttpResponse& response) {
            const std::optional<Path> file = resolveInside(m_platform.files().dataFolder(), savePath);
            if (!response.succeeded() || !file)
                return finishImage(url, savePath, false);
            // A page, an empty body or a cut file that came in the picture's place is no picture, and is not
            // kept.
            m_platform.workers().run(
                [file = *file] {
                    const bool picture = Bitmap::load(file, 1, 1).has_value();
                    if (!picture) {
                        std::error_code ignored;
                        std::filesystem::remove(file, ignored);
                    }
                    return picture;
                },
                [this, url, savePath](bool picture) { finishImage(url, savePath, picture); });
        });
}

void Downloads::finishImage(const std::string& url, const std::string& savePath, bool succeeded)
{
    using namespace ImageDownloadNS;
    m_images.erase(savePath);
    const Json result = {
        {"mDownloadStatus", succeeded ? kSucceeded : kFailed}, {"mUrl", url}, {"mSavePath", savePath}};
    m_platform.records()[kCommand].setString(kResult, toJsonText(result));
    m_platform.callEntry(kEntry);
}

void Downloads::getFile(const HostRequest& request)
{
    const int64_t id = checkint64(field(request.params, "id"));
    if (m_files.contains(id))
        return;
    HttpRequest http{.url = request.text("url")};
    if (const int timeout = checkint(field(request.params, "timeout")); timeout > 0)
        http.timeout = std::chrono::milliseconds(timeout);
    const Workers::JobId job = startDownload(
        m_platform, std::move(http), request.text("saveas"),
        [this, id](const HttpResponse& response) { finishFile(id, resultOf(response)); },
        [this, id](int64_t received, int64_t total) { reportProgress(id, received, total); });
    m_files[id] = {
        .job = job, .event = request.text("event"), .period = checkint(field(request.params, "timerPeriod"))};
}

void Downloads::reportProgress(int64_t id, int64_t received, int64_t total)
{
    constexpr double kPercent = 100;
    FileDownload& download = m_files.at(id);
    const int64_t now = m_platform.clock().nowMs();
    if (total <= 0 || now < download.nextProgress)
        return;
    download.nextProgress = now + download.period;
    selectResultRecord(m_platform, id)
        .setDouble(
            FileDownloadNS::kResult, kPercent * static_cast<double>(received) / static_cast<double>(total));
    m_platform.callEntry(FileDownloadNS::kProgressEntry);
}

void Downloads::finishFile(int64_t id, int result)
{
    const auto download = m_files.extract(id);
    selectResultRecord(m_platform, id).setInt(FileDownloadNS::kResult, result);
    m_platform.callEntry(fmt::format("{}{}", FileDownloadNS::kEndEntryPrefix, download.mapped().event));
}

void Downloads::cancelFile(const HostRequest& request)
{
    if (const auto download = m_files.extract(checkint64(field(request.params, "id"))))
        m_platform.workers().cancel(download.mapped().job);
}

void Downloads::forgetAll()
{
    m_images.clear();
    m_files.clear();
}

} // namespace gamehall::platform
