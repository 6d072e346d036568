#include "platform/net/HttpCommands.h"

#include "platform/Platform.h"
#include "platform/net/HttpClient.h"

#include <cstdlib>

namespace gamehall {

std::string HttpRequestNS::getKey(int64_t id)
{
    return "http_request_" + std::to_string(id);
}

std::string HttpRequestNS::headerKey(int64_t index)
{
    return std::string(kHeader) + std::to_string(index);
}

std::string DumpUploadNS::getKey(int64_t id)
{
    return "dumpfile_request_" + std::to_string(id);
}

namespace platform {
namespace {

constexpr int kStatusBadGateway = 502;

void setTimeout(HttpRequest& request, int64_t milliseconds)
{
    if (milliseconds > 0)
        request.timeout = std::chrono::milliseconds(std::min<int64_t>(milliseconds, INT32_MAX));
}

void startRequest(Platform& platform)
{
    using namespace HttpRequestNS;
    const int64_t id = platform.records()[kHttpRequestExecute].getInt(kId);
    const Record& record = platform.records()[getKey(id)];
    HttpRequest request{.url = record.getString(kUrl).value_or(""), .body = record.getString(kData)};
    // The record names no method: a request without data is a GET.
    if (request.body == "")
        request.body.reset();
    for (int64_t index = 0; index < record.getInt(kHeader); ++index)
        request.headers.push_back(record.getString(headerKey(index)).value_or(""));
    setTimeout(request, record.getInt(kTimeout));

    startHttp(platform.workers(), std::move(request), [&platform, id](const HttpResponse& response) {
        Record& finished = platform.records()[getKey(id)];
        const bool aborted = finished.getInt(kAbort) != 0;
        finished.setInt(kCode, response.status);
        finished.setInt(kError, static_cast<int>(aborted ? HttpError::Cancelled : response.error));
        finished.setString(kRet, response.body);
        finished.setInt(kStep, kHttpRequestFinish);
        platform.records()[kHttpResponse].setInt(kId, id);
        platform.callEntry(std::string(kEntryPrefix) + finished.getString(kEvent).value_or(""));
    });
}

DumpUploadNS::Result uploadResult(const HttpResponse& response)
{
    using namespace DumpUploadNS;
    if (response.succeeded())
        return kUploaded;
    if (response.error == HttpError::Timeout)
        return response.status == 0 ? kRequestTimeout : kResponseTimeout;
    if (response.error == HttpError::BadRequest)
        return kBadParameters;
    return response.status == kStatusBadGateway ? kBadGateway : kFailed;
}

void startDumpUpload(Platform& platform)
{
    using namespace DumpUploadNS;
    const int64_t id = platform.records()[kEventName].getInt("id");
    const auto text = [&](auto key) { return platform.records()[getKey(id)].getString(key).value_or(""); };
    HttpRequest request{
        .url = text("url"), .form = {{"appId", text("appId")}, {"dump", text("filePath"), true}}};
    setTimeout(request, std::strtoll(text("timeout").c_str(), nullptr, 10));

    startHttp(platform.workers(), std::move(request), [&platform, id](const HttpResponse& response) {
        platform.records()[getKey(id)].setInt("code", uploadResult(response));
        platform.records()[kResponse].setInt("id", id);
        platform.callEntry(kEntry);
    });
}

} // namespace

bool runHttpCommand(Platform& platform, std::string_view command)
{
    if (command == HttpRequestNS::kCommand) {
        startRequest(platform);
        return true;
    }
    if (command == DumpUploadNS::kCommand
        && platform.records()[command].getString(command) == DumpUploadNS::kEventName) {
        startDumpUpload(platform);
        return true;
    }
    return false;
}

} // namespace platform
} // namespace gamehall
