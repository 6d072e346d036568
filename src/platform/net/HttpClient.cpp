#include "platform/net/HttpClient.h"

#include "platform/Loadable.h"
#include "platform/Log.h"
#include "platform/loadable/HttpLibrary.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace gamehall::platform {
namespace {

constexpr std::chrono::seconds kMostHeldForFirstFrame{1};
constexpr int kLocalAnswerMs = 200;
constexpr uint16_t kHttpPort = 80;

struct FirstFrameHold {
    std::mutex mutex;
    std::condition_variable_any released;
    bool held = false;
};

FirstFrameHold& firstFrameHold()
{
    static FirstFrameHold hold;
    return hold;
}

void waitForFirstFrame(const std::stop_token& stop)
{
    FirstFrameHold& hold = firstFrameHold();
    std::unique_lock lock(hold.mutex);
    hold.released.wait_for(lock, stop, kMostHeldForFirstFrame, [&] { return !hold.held; });
}

/// The addresses of this machine that a URL names, and its port, or nothing for any other.
std::optional<std::pair<std::vector<sockaddr_storage>, uint16_t>> localAddressesOf(std::string_view url)
{
    constexpr std::string_view kScheme = "http://";
    if (!url.starts_with(kScheme))
        return std::nullopt;
    url.remove_prefix(kScheme.size());
    const std::string_view authority = url.substr(0, url.find_first_of("/?#"));
    const std::string host(authority.substr(0, authority.find(':')));
    uint16_t port = kHttpPort;
    if (host.size() < authority.size()) {
        const std::string_view digits = authority.substr(host.size() + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
        if (error != std::errc() || end != digits.data() + digits.size() || port == 0)
            return std::nullopt;
    }
    std::vector<sockaddr_storage> addresses;
    const auto add = [&](int family, const char* text) {
        sockaddr_storage address{};
        address.ss_family = static_cast<sa_family_t>(family);
        void* place = family == AF_INET
            ? static_cast<void*>(&reinterpret_cast<sockaddr_in&>(address).sin_addr)
            : static_cast<void*>(&reinterpret_cast<sockaddr_in6&>(address).sin6_addr);
        if (inet_pton(family, text, place) == 1)
            addresses.push_back(address);
    };
    if (host == "localhost") {
        add(AF_INET, "127.0.0.1");
        add(AF_INET6, "::1");
    } else if (host.starts_with("127.")) {
        add(AF_INET, host.c_str());
    }
    if (addresses.empty())
        return std::nullopt;
    return std::pair(std::move(addresses), port);
}

/// True only when the address turned the connection away at once. Anything else, such as an answer, a wait or
/// another error, is left for the library to find out.
bool refuses(sockaddr_storage address, uint16_t port)
{
    const bool isV4 = address.ss_family == AF_INET;
    (isV4 ? reinterpret_cast<sockaddr_in&>(address).sin_port
          : reinterpret_cast<sockaddr_in6&>(address).sin6_port) = htons(port);
    const int socket = ::socket(address.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const socklen_t length = isV4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    int error = connect(socket, reinterpret_cast<const sockaddr*>(&address), length) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        pollfd waiting{.fd = socket, .events = POLLOUT};
        socklen_t size = sizeof(error);
        error = poll(&waiting, 1, kLocalAnswerMs) == 1
                && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0
            ? error
            : EINPROGRESS;
    }
    close(socket);
    return error == ECONNREFUSED;
}

/// The practice server on this machine speaks no HTTP: its requests fail as the library would fail them, but
/// without opening it and the libraries that it brings.
bool nobodyListensHere(const std::string& url)
{
    const auto local = localAddressesOf(url);
    return local && std::ranges::all_of(local->first, [&](const sockaddr_storage& address) {
        return refuses(address, local->second);
    });
}

} // namespace

void holdHttpUntilFirstFrame()
{
    const std::scoped_lock lock(firstFrameHold().mutex);
    firstFrameHold().held = true;
}

void releaseHttpAfterFirstFrame()
{
    FirstFrameHold& hold = firstFrameHold();
    {
        const std::scoped_lock lock(hold.mutex);
        if (!std::exchange(hold.held, false))
            return;
    }
    hold.released.notify_all();
}

HttpResponse performHttp(
    const HttpRequest& request, const std::stop_token& stop, const HttpProgress& progress)
{
    waitForFirstFrame(stop);
    if (stop.stop_requested())
        return {.error = HttpError::Cancelled};
    if (nobodyListensHere(request.url)) {
        logInfo("http {}: Couldn't connect to server", request.url);
        return {.error = HttpError::Network};
    }
    const HttpLibrary* library = loadable<HttpLibrary>();
    if (!library)
        return {.error = HttpError::Network};
    std::string failure;
    HttpResponse response = library->perform(request, stop, progress, failure);
    if (!failure.empty())
        logInfo("http {}: {}", request.url, failure);
    return response;
}

Workers::JobId startHttp(Workers& workers, HttpRequest request, std::function<void(const HttpResponse&)> done,
    HttpProgress progress)
{
    return workers.start([request = std::move(request), done = std::move(done),
                             progress = std::move(progress)](const Workers::Job& job) {
        HttpProgress forward;
        if (progress)
            forward = [&](int64_t received, int64_t total) {
                job.report([=] { progress(received, total); });
            };
        job.report([done, response = performHttp(request, job.stopToken(), forward)] { done(response); });
    });
}

} // namespace gamehall::platform
