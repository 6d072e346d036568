#include "VeskEngine/core/Http.h"

#include "VeskEngine/common/UploadDumpFile.h"
#include "support/EngineFixture.h"
#include "support/HttpPeer.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

struct HttpRequests : EngineFixture {
    Http* request(const std::string& url)
    {
        auto* http = create<Http>(kHttpPost, kHttpReserved, url);
        http->setEvent([this](Http& done) {
            replies.push_back(fmt::format("{} {} {} {} {}", done.getResponseCode(), done.getError(),
                done.getAbort(), done.getResponse(), done.getParam()));
            done.destroy();
        });
        return http;
    }

    HttpPeer peer;
    std::vector<std::string> replies;
};

TEST_F(HttpRequests, TravelThroughTheirRecordToARealServer)
{
    peer.reply("/api", {.body = "answer"});
    Http* http = request(peer.url("/api"));
    http->addHeader("X-API-VER:8");
    http->addHeader("X-Bad:1\r\nX-Smuggled:1");
    http->setData("api={}");
    http->setParam("mine");
    http->execute();
    EXPECT_TRUE(services().records().contains("http_request_1"));
    settle();
    request(peer.url("/missing"))->execute();
    settle();

    EXPECT_THAT(replies, testing::ElementsAre("200 0 0 answer mine", "404 0 0  "));
    EXPECT_FALSE(services().records().contains("http_request_1"));
    auto seen = peer.requests();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].method + seen[0].body + seen[0].headers["X-API-VER"], "POSTapi={}8");
    EXPECT_FALSE(seen[0].headers.contains("X-Smuggled"));
    EXPECT_EQ(seen[1].method, "GET");
}

TEST_F(HttpRequests, ARunningOneRefusesChangesAndOutlivesItsObject)
{
    Http* http = request(peer.url("/"));
    http->execute();
    http->execute();
    http->setTimeout(1);
    EXPECT_EQ(http->getResponse(), "");
    http->destroy();
    settle();

    EXPECT_THAT(log.lines(),
        testing::IsSupersetOf(
            {"http_request_execute failed 1", "http_set_timeout failed 1, can't set timeout while execute ",
                "http_request_get_response failed 1",
                "http_request_destroy failed 1, can't destroy while execute "}));
    EXPECT_EQ(peer.requests().size(), 1U);
    EXPECT_THAT(replies, testing::IsEmpty());
}

TEST_F(HttpRequests, ATimeOutAndAnAbortAreErrors)
{
    peer.reply("/slow", {.body = "x.", .stall = true});
    Http* slow = request(peer.url("/slow"));
    slow->setTimeout(100, 60'000);
    slow->execute();
    settle();
    Http* aborted = request(peer.url("/"));
    aborted->execute();
    aborted->abortRequest();
    settle();
    EXPECT_THAT(replies, testing::ElementsAre(testing::HasSubstr(" 1 0 "), "404 3 1  "));
}

TEST_F(HttpRequests, ACrashDumpIsDeletedOnlyOnceItHasArrived)
{
    const auto upload = [&](bool isWifi) {
        auto* dump = create<UploadDumpFile>(UploadDumpFile::Options{.appId = 16, .server = peer.url()});
        dump->execute(isWifi);
        settle();
        return dump->getResponseCode();
    };
    platform::writeFile(services().dumpFile(), "stack");
    EXPECT_EQ(upload(true), std::nullopt);
    restart({.kind = kPlatformAndroid});
    EXPECT_EQ(upload(false), std::nullopt);

    for (const auto& [status, code] : {std::pair(500, 1002), {502, 1006}, {200, 1001}}) {
        EXPECT_TRUE(platform::isFile(services().dumpFile()));
        peer.reply("/report3.php", {.status = status});
        EXPECT_EQ(upload(true), code);
    }
    EXPECT_EQ(upload(true), std::nullopt);
    EXPECT_THAT(peer.requests().back().form,
        testing::ElementsAre(std::pair("appId", "16"), std::pair("dump", "stack")));
}

} // namespace
} // namespace gamehall
