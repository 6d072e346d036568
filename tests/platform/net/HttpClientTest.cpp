#include "platform/net/HttpClient.h"

#include "support/HttpPeer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <future>

namespace gamehall::platform {
namespace {

using namespace std::chrono_literals;

struct HttpClient : testing::Test {
    HttpResponse download(
        const std::string& path, const std::stop_token& stop = {}, HttpProgress progress = {})
    {
        return performHttp({.url = peer.url(path), .saveTo = file}, stop, progress);
    }
    auto fileCount() const { return std::ranges::distance(std::filesystem::directory_iterator(temp.path())); }

    HttpPeer peer;
    TempFolder temp;
    Path file = temp.path() / "file";
};

TEST_F(HttpClient, ADownloadReportsItsProgressAndAppearsWhenComplete)
{
    peer.reply("/file", {.body = "0123456789", .stall = true});
    std::vector<std::pair<int64_t, int64_t>> steps;
    const auto response = download("/file", {}, [&](int64_t received, int64_t total) {
        EXPECT_FALSE(isFile(file));
        steps.emplace_back(received, total);
        peer.release();
    });
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(steps, (decltype(steps){{5, 10}, {10, 10}}));
    EXPECT_EQ(readFile(file), "0123456789");
}

TEST_F(HttpClient, AFailedOrCancelledDownloadKeepsTheOldFile)
{
    writeFile(file, "old");
    EXPECT_EQ(download("/missing").status, 404);

    peer.reply("/file", {.body = "0123456789", .stall = true});
    std::stop_source cancel;
    EXPECT_EQ(download("/file", cancel.get_token(), [&](auto...) { cancel.request_stop(); }).error,
        HttpError::Cancelled);

    EXPECT_EQ(readFile(file), "old");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(HttpClient, EachFailureHasItsError)
{
    peer.reply("/slow", {.body = "0123456789", .stall = true});
    writeFile(file, "private");
    const std::pair<HttpRequest, HttpError> cases[] = {
        {{.url = peer.url("/slow"), .timeout = 50ms}, HttpError::Timeout},
        {{.url = "http://127.0.0.1:1/"}, HttpError::Network},
        {{.url = "file://" + file.string()}, HttpError::BadRequest},
        {{.url = ""}, HttpError::BadRequest},
        {{.url = peer.url("/"), .saveTo = file / "below a file"}, HttpError::Storage},
    };
    for (const auto& [request, error] : cases)
        EXPECT_EQ(performHttp(request, {}).error, error) << request.url;
}

/// The practice server on this machine speaks no HTTP: its requests fail without opening the library, as they
/// would fail in it. A server that listens here is asked as ever.
TEST_F(HttpClient, ARequestToThisMachineWhereNobodyListensFailsWithoutTheLibrary)
{
    const auto libraryIsOpen = [] {
        return readFile("/proc/self/maps").value_or("").find("libgamehall-http.so") != std::string::npos;
    };
    const bool openBefore = libraryIsOpen();
    for (const std::string url :
        {"http://127.0.0.1:1/tvhall/?action=a", "http://localhost:1", "http://127.3.2.1:1#x"})
        EXPECT_EQ(performHttp({.url = url}, {}).error, HttpError::Network) << url;
    EXPECT_EQ(libraryIsOpen(), openBefore);

    peer.reply("/", {.body = "answer"});
    EXPECT_EQ(performHttp({.url = peer.url("/")}, {}).body, "answer");
    EXPECT_TRUE(libraryIsOpen());
}

/// While a window waits for its first frame, a request waits to open the HTTP library: until the frame is up,
/// a second at most, and not at all once it is cancelled.
TEST_F(HttpClient, ARequestMadeBeforeTheFirstFrameWaitsForItAMomentAtMost)
{
    peer.reply("/", {.body = "answer"});
    const auto request = [&](const std::stop_token& stop = {}) {
        return std::async(
            std::launch::async, [&, stop] { return performHttp({.url = peer.url("/")}, stop); });
    };

    holdHttpUntilFirstFrame();
    auto answered = request();
    EXPECT_EQ(answered.wait_for(200ms), std::future_status::timeout);
    releaseHttpAfterFirstFrame();
    EXPECT_EQ(answered.get().body, "answer");

    holdHttpUntilFirstFrame();
    std::stop_source cancel;
    auto cancelled = request(cancel.get_token());
    cancel.request_stop();
    EXPECT_EQ(cancelled.get().error, HttpError::Cancelled);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(request().get().body, "answer");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 1s);
    releaseHttpAfterFirstFrame();
}

} // namespace
} // namespace gamehall::platform
