// The two host commands that are nothing but HTTP, and the records through which they travel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gamehall {

enum HttpRequestStep { kHttpRequestNone, kHttpRequestCreate, kHttpRequestRuning, kHttpRequestFinish };

namespace HttpRequestNS {

inline constexpr std::string_view kCommand = "HttpPost";
/// Followed by the request's "event", it names the entry that hears of the reply.
inline constexpr std::string_view kEntryPrefix = "event_http_response_";
inline constexpr std::string_view kHttpRequestExecute = "http_request_execute";
inline constexpr std::string_view kHttpResponse = "http_response";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kStep = "step";
inline constexpr std::string_view kUrl = "url";
inline constexpr std::string_view kData = "data";
inline constexpr std::string_view kTimeout = "timeout";
inline constexpr std::string_view kEvent = "event";
inline constexpr std::string_view kAbort = "abort";
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kCode = "code";
inline constexpr std::string_view kRet = "ret";
inline constexpr std::string_view kHeader = "header";
inline constexpr std::string_view kParam = "param";

/// The name of a request's record, and the key of one of its header lines.
std::string getKey(int64_t id);
std::string headerKey(int64_t index);

} // namespace HttpRequestNS

namespace DumpUploadNS {

/// The command, and also the record and the key that hold kEventName.
inline constexpr std::string_view kCommand = "CommonEvent";
/// Also the record that holds the id of the upload to start.
inline constexpr std::string_view kEventName = "uploadDumpFile";
inline constexpr std::string_view kResponse = "uploadDumpFile_response";
inline constexpr std::string_view kEntry = "event_uploadDumpFile_response";

enum Result {
    kNoResult = -1,
    kUploaded = 1001,
    kFailed,
    kRequestTimeout,
    kBadParameters,
    kResponseTimeout,
    kBadGateway,
};

std::string getKey(int64_t id);

} // namespace DumpUploadNS

namespace platform {

class Platform;

/// Starts the request that the records describe; false when `command` is neither of the two.
bool runHttpCommand(Platform& platform, std::string_view command);

} // namespace platform
} // namespace gamehall
