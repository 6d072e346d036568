#include "VeskEngine/core/Dict.h"
#include "hall/common/download/HttpFileGrap.h"
#include "hall/common/http/HttpModule.h"
#include "support/HttpPeer.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using enum HttpErrorType;
using testing::ElementsAre;

class HallHttp : public NetworkFixture {
protected:
    HttpPeer web;
};

TEST_F(HallHttp, EachRequestHearsItsOwnOutcome)
{
    web.reply("/good", {.body = R"({"a":1})"});
    web.reply("/missing", {.body = R"({"a":1})", .status = 404});
    web.reply("/text", {.body = "hello"});
    web.reply("/empty", {});
    using Outcome = std::tuple<bool, Json, HttpErrorType>;
    const std::map<std::string, Outcome> expected = {
        {"/good", {true, {{"a", 1}}, SUCCESSED}},
        {"/missing", {false, nullptr, NETWORKERROR}},
        {"/text", {false, nullptr, JSONERROR}},
        {"/empty", {false, nullptr, JSONERROR}},
    };

    std::map<std::string, Outcome> outcomes;
    for (const auto& row : expected) {
        g_HttpModule->execute(
            {.url = web.url(row.first), .callback = [&](bool success, const Json& data, HttpErrorType error) {
                 EXPECT_TRUE(outcomes.emplace(row.first, Outcome(success, data, error)).second);
             }});
    }
    advance(6000);
    EXPECT_EQ(outcomes, expected);
    EXPECT_FALSE(g_HttpModule->execute({}));
}

TEST_F(HallHttp, OnlyAPostSendsItsData)
{
    for (const HttpKind kind : {kHttpGet, kHttpPost}) {
        g_HttpModule->execute({.url = web.url("/"), .type = kind, .data = {{"a", "b c"}}});
        settle();
    }
    EXPECT_EQ(web.requests().at(0).body, "");
    EXPECT_EQ(web.requests().at(1).body, R"(api={"a":"b c"})");
}

TEST_F(HallHttp, ASilentHostTimesOut)
{
    struct SilentHost : platform::Host {
        bool call(std::string_view) override { return true; }
    };
    services().setHost(std::make_unique<SilentHost>());
    std::vector<HttpErrorType> errors;
    g_HttpModule->execute({.url = web.url("/"),
        .callback = [&](bool, const Json&, HttpErrorType error) { errors.push_back(error); }});
    advance(4950);
    EXPECT_TRUE(errors.empty());
    advance(10'000);
    EXPECT_THAT(errors, ElementsAre(TIMEOUT));
}

TEST_F(HallHttp, StartingACommandAgainDropsItsRunningRequest)
{
    web.reply("/first", {.body = "[1]"});
    web.reply("/second", {.body = "[2]"});
    auto* manager = create<HttpManager>(HttpManager::ConfigMap{{1, {web.url("/first")}}}, nullptr, nullptr);
    const auto outcomes = listenTo(manager->getHttpManagerEvent());

    EXPECT_FALSE(manager->execute(2, {}));
    manager->execute(1, {});
    manager->execute(1, {{"try", 2}}, {.url = web.url("/second")});
    advance(11'000);

    ASSERT_EQ(outcomes->size(), 1u);
    EXPECT_EQ(outcomes->at(0).reply, Json::array({2}));
    EXPECT_EQ(outcomes->at(0).requestData["try"], 2);
}

TEST_F(HallHttp, ADownloadReportsToItsFirstCallerUnlessThatOneCancelled)
{
    restartNetwork({.kind = kPlatformAndroid});
    host().answer("httpGetFile");
    host().answer("httpFileCancel");
    std::vector<std::string> calls;
    const auto start = [&](const std::string& caller) {
        g_HttpFileGrap->grapFile(
            "http://files/" + caller, "patch", 3000,
            [&calls, caller](
                DownloadResult result) { calls.push_back(fmt::format("{} {}", caller, int{result})); },
            [&calls, caller](double percent) { calls.push_back(fmt::format("{} {}%", caller, percent)); });
        return host().callsOf("httpGetFile").back()["id"].get<int>();
    };
    const auto report = [&](int id, double result, const char* entry) {
        Dict("http_get_update").setInt("id", id);
        Dict("http_get_update" + std::to_string(id)).setDouble("result", result);
        services().callEntry(entry);
    };
    const char* end = "event_http_get_update_response_httpFileGrap";

    const int first = start("a");
    EXPECT_EQ(start("b"), first);
    report(first, 12.5, "event_http_get_update_timer_period");
    g_HttpFileGrap->cancleGrapFile("patch");
    EXPECT_THAT(host().callsOf("httpFileCancel"), ElementsAre(Json({{"id", first}})));

    const int second = start("c");
    report(first, -1, end);
    report(second, 1, end);
    report(second, 1, end);
    EXPECT_THAT(calls, ElementsAre("a 12.5%", "a -1", "c 1"));
}

} // namespace
} // namespace gamehall
