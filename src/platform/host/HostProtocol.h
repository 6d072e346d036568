// The records and entry names through which the program and its host talk. The host fills a record and then
// calls the entry that belongs to it.
#pragma once

#include <string_view>

namespace gamehall {

/// Commands, their immediate answers, and the host's own calls.
namespace HostCallNS {
inline constexpr std::string_view kCommand = "scrjCallNative";
inline constexpr std::string_view kEntry = "onScrJCall";
inline constexpr std::string_view kRecord = "scrjDict_";
/// The JSON text of {"method", "params", "sync_"}.
inline constexpr std::string_view kRequest = "scrjDictParams_";
/// An immediate answer, or the JSON text of {"funcName", "jsonParam"}. Hosts spell it this way.
inline constexpr std::string_view kAnswer = "scrjRerurnParams_";
} // namespace HostCallNS

/// Whether the host has a command, such as a channel's payment method.
namespace HostMethodNS {
/// Takes {"method"} and answers {"has"}, true or false. A host that does not know it gives no answer.
inline constexpr std::string_view kCommand = "hasNativeMethod";
inline constexpr std::string_view kHas = "has";
} // namespace HostMethodNS

namespace ImageDownloadNS {
/// Takes {"url", "savePath"}. Also the name of the record.
inline constexpr std::string_view kCommand = "HttpDownloadImage";
inline constexpr std::string_view kEntry = "onHttpDownloadImage";
/// The JSON text of {"mDownloadStatus", "mUrl", "mSavePath"}.
inline constexpr std::string_view kResult = "result";
inline constexpr int kSucceeded = 1;
inline constexpr int kFailed = 0;
} // namespace ImageDownloadNS

namespace FileDownloadNS {
/// Holds kId. Followed by that id, it names the record that holds kResult.
inline constexpr std::string_view kRecord = "http_get_update";
inline constexpr std::string_view kId = "id";
/// The end result, or the progress in percent.
inline constexpr std::string_view kResult = "result";
/// Followed by the request's "event".
inline constexpr std::string_view kEndEntryPrefix = "event_http_get_update_response_";
inline constexpr std::string_view kProgressEntry = "event_http_get_update_timer_period";
inline constexpr int kSucceeded = 1;
inline constexpr int kTimedOut = 0;
inline constexpr int kFailed = -1;
} // namespace FileDownloadNS

} // namespace gamehall
