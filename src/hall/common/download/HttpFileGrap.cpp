#include "hall/common/download/HttpFileGrap.h"

#include "Rivulon/scrj.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/System.h"
#include "hall/common/native/NativeCMD.h"
#include "platform/host/HostProtocol.h"

#include <algorithm>

namespace gamehall {
namespace {

using namespace FileDownloadNS;

constexpr int kProgressPeriodMs = 200;

int64_t reportedId()
{
    return Dict(kRecord).getInt(kId, -1);
}

Dict resultRecord(int64_t id)
{
    return Dict(std::string(kRecord) + std::to_string(id));
}

DownloadResult reportedResult(int64_t id)
{
    const int64_t result = resultRecord(id).getInt(kResult, kHttpGetUpdateResultError);
    const bool known = result == kHttpGetUpdateResultSuccess || result == kHttpGetUpdateResultTimeout;
    return known ? static_cast<DownloadResult>(result) : kHttpGetUpdateResultError;
}

} // namespace

HttpFileGrap::Downloads::iterator HttpFileGrap::findRunning(const std::string& file)
{
    return std::ranges::find_if(
        m_downloads, [&](const auto& entry) { return entry.second.file == file && !entry.second.cancelled; });
}

void HttpFileGrap::grapFile(
    const std::string& url, const std::string& file, int timeoutMs, OnEnd onEnd, OnProgress onProgress)
{
    auto download = findRunning(file);
    if (download == m_downloads.end())
        download =
            m_downloads.emplace(++m_lastId, Download{file, url, std::move(onEnd), std::move(onProgress)})
                .first;
    scrj::callNative(NativeCMD::kHttpGetFile,
        {{"id", download->first}, {"url", url}, {"saveas", file}, {"timeout", timeoutMs},
            {"event", "httpFileGrap"}, {"timerPeriod", kProgressPeriodMs}});
}

void HttpFileGrap::cancleGrapFile(const std::string& file)
{
    const auto download = findRunning(file);
    if (download == m_downloads.end())
        return;
    download->second.cancelled = true;
    if (System::getPlatform() != kPlatformWin32)
        scrj::callNative(NativeCMD::kHttpFileCancel, {{"id", download->first}});
}

void HttpFileGrap::onResponse()
{
    const int64_t id = reportedId();
    if (const auto ended = m_downloads.extract(id))
        ended.mapped().onEnd(reportedResult(id), ended.mapped().file, ended.mapped().url);
}

void HttpFileGrap::onResponsePeriod()
{
    const auto found = m_downloads.find(reportedId());
    if (found == m_downloads.end())
        return;
    const Download download = found->second;
    download.onProgress(resultRecord(found->first).getDouble(kResult), download.file, download.url);
}

} // namespace gamehall
