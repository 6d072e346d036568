#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/util/StringLib.h"
#include "hall/gameData/DataManager.h"
#include "hall/login/LoginRequest.h"
#include "hall/userinfo/NameLib.h"
#include "support/HallSceneFixture.h"
#include "wire/Md5.h"

#include <set>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

constexpr std::string_view kNetworkTip = "The server cannot be reached";

class Login : public HallSceneFixture {
protected:
    void runOnLoginChannel(PlatformKind kind = kPlatformAndroid)
    {
        restartNetwork({.kind = kind});
        g_ProjectConfig->appid = 1103016;
        runHall();
    }
    void hostAnswers(const Json& result)
    {
        inApp([&] { host().send("onSDKLoginResult_", result); });
        advance(kFadeInMs);
    }
    std::vector<Json> logins() { return webRequests(PHPCMD::PHP_CORE_LOGIN); }
};

TEST_F(Login, AChannelLoginCarriesOnlyTheHostsFieldsThatTheRequestKnows)
{
    runOnLoginChannel();
    EXPECT_EQ(host().callsOf("MendraLogin").size(), 1u);
    EXPECT_EQ(peer.connectionCount(), 0);

    hostAnswers({{"status", 0}, {"params", {{"access_token", "t"}, {"platformId", "p"}, {"extra", 1}}}});
    const Json request = logins().at(0);
    EXPECT_EQ(request["login_type"], 2);
    EXPECT_EQ(request["uType"], 2);
    EXPECT_EQ(request["access_token"], "t");
    EXPECT_EQ(request["nick"], "-1");
    EXPECT_EQ(request["param"]["platformId"], "p");
    EXPECT_FALSE(request.contains("extra") || request.contains("platformId"));
}

TEST_F(Login, TheHostsRefusalEndsInAGuestLoginOrInTheNetworkDialog)
{
    const std::pair<Json, bool> cases[] = {
        {{{"status", 1}}, false},
        {{{"status", 2}}, false},
        {{{"status", 2}, {"isSupportAuthorize", true}}, false},
        {{{"status", 2}, {"isSupportAuthorize", false}}, true},
        {{{"status", 3}}, true},
    };
    for (const auto& [result, asGuest] : cases) {
        SCOPED_TRACE(result.dump());
        runOnLoginChannel();
        hostAnswers(result);
        const auto requests = logins();
        EXPECT_EQ(!requests.empty() && requests[0]["login_type"] == 1, asGuest);
        EXPECT_EQ(shows(kNetworkTip), !asGuest);
    }
}

TEST_F(Login, TheDesktopLogsInAsAGuestOnEveryChannel)
{
    runOnLoginChannel(kPlatformWin32);
    const Json request = logins().at(0);
    EXPECT_EQ(request["login_type"], 1);
    EXPECT_THAT(request["nick"].get<std::string>(), testing::MatchesRegex("[A-Z][a-z]+"));
    EXPECT_TRUE(shows("Login..."));
}

TEST_F(Login, ARefusedOrUnreadableReplyLogsNobodyIn)
{
    for (const Json& reply : {Json{{"status", 1}, {"msg", "Banned"}}, Json("nonsense")}) {
        restartNetwork();
        runHall();
        receiveWebReply(PHPCMD::PHP_CORE_LOGIN, reply);
        advance(kFadeInMs);
        EXPECT_FALSE(g_UserInfo->isLogin());
        EXPECT_TRUE(shows("Failed") && shows(kNetworkTip));
    }
}

TEST_F(Login, ATimedOutLoginCanBeSentAgain)
{
    runHall();
    const Json first = logins().at(0);
    advance(15'100);
    EXPECT_TRUE(shows("Retry?"));
    pressSlowly({kEnterKey});
    EXPECT_EQ(logins().at(0)["nick"], first["nick"]);

    answer(PHPCMD::PHP_CORE_LOGIN, {{"user", {{"nick", "Ann"}, {"money", 1}}}, {"game", {{"money", 20}}}});
    EXPECT_TRUE(g_UserInfo->isLogin());
    EXPECT_EQ(g_UserInfo->money, 20);
    EXPECT_EQ(host().callsOf("onLoginSuccess").size(), 1u);
}

TEST_F(Login, ATestAccountReplacesTheDeviceIdExceptOnAppleTV)
{
    for (const PlatformKind kind : {kPlatformAndroid, kPlatformIOS}) {
        restartNetwork({.kind = kind});
        g_ProjectConfig->guidTest = "tester";
        g_DataManager->getDeviceInfo().uuid = "box";
        EXPECT_EQ(makeLoginRequest({})["guid"], kind == kPlatformIOS ? "box" : md5("tester"));
    }
}

TEST_F(Login, NicknamesAreEnglishOnlyForTheExactType)
{
    std::set<std::string> english;
    for (int draw = 0; draw < 10'000; ++draw)
        english.insert(NameLib::getRandomName("en"));
    EXPECT_EQ(english.size(), 498u);
    EXPECT_THAT(english, testing::Each(testing::MatchesRegex("[A-Z][a-z]{1,10}")));

    for (const char* type : {"", "EN", "en "}) {
        const std::string name = NameLib::getRandomName(type);
        EXPECT_THAT(name.size(), testing::AnyOf(9u, 12u));
        EXPECT_EQ(static_cast<size_t>(utf8len(name)) * 3, name.size());
    }
}

} // namespace
} // namespace gamehall
