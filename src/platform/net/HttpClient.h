// HTTP and HTTPS requests, for the host's commands.
#pragma once

#include "platform/Workers.h"
#include "platform/storage/FileIo.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gamehall::platform {

struct HttpRequest {
    struct FormField {
        std::string name;
        /// The text of the field, or the path of the file to send.
        std::string value;
        bool isFile = false;
    };

    std::string url;
    /// Whole lines, such as "X-API-VER:8".
    std::vector<std::string> headers;
    /// A body or a form makes the request a POST.
    std::optional<std::string> body;
    std::vector<FormField> form;
    /// The limit for the whole request; for a download, for connecting and for each silence.
    std::chrono::milliseconds timeout{10'000};
    /// Makes the request a download. The file appears only when all of a 2xx reply has arrived.
    std::optional<Path> saveTo;
    /// For a download, the longest body that is of any use: a longer one fails the download as it comes.
    std::optional<int64_t> mostBytes;
};

/// The numbers are the error codes that the program reads from a request's record.
enum class HttpError { None = 0, Timeout = 1, Network = 2, Cancelled = 3, BadRequest = 4, Storage = 5 };

struct HttpResponse {
    HttpError error = HttpError::None;
    /// 0 when no reply came.
    int status = 0;
    /// Empty for a download.
    std::string body;

    bool succeeded() const { return error == HttpError::None && status / 100 == 2; }
};

/// `total` is 0 while it is unknown.
using HttpProgress = std::function<void(int64_t received, int64_t total)>;

/// Opening the HTTP library holds the dynamic loader's lock for several milliseconds, and the thread that
/// draws a window's first frame wants that lock too. Between these two calls, requests wait to open it: until
/// the first frame is up, or a second at most. A request that comes later, or without a window, opens it at
/// once.
void holdHttpUntilFirstFrame();
void releaseHttpAfterFirstFrame();

/// Carries the request out on the calling thread, which must not be the main one.
HttpResponse performHttp(const HttpRequest& request, const std::stop_token& stop, const HttpProgress& = {});

/// Carries the request out on a worker; both callbacks run on the main thread. After Workers::cancel()
/// neither is called, and a download leaves no file.
Workers::JobId startHttp(
    Workers& workers, HttpRequest request, std::function<void(const HttpResponse&)> done, HttpProgress = {});

} // namespace gamehall::platform
