#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/Node.h"
#include "config/DialogConfig.h"
#include "hall/common/event/Event.h"
#include "hall/gameData/DataManager.h"
#include "hall/socket/HallSocketCMD.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using namespace HallSocketCMD;
using testing::ElementsAre;

class RequestTimeout : public NetworkFixture {
protected:
    RequestTimeout() { connect(); }

    /// Options whose callbacks leave the request's name in `calls`.
    RequestOptions traced(const std::string& name, int time, int delay)
    {
        return {.time = time,
            .delay = delay,
            .msg = name + " waits",
            .onTimeout = [this, name] { calls.push_back(name + " timed out"); },
            .onBackClick = [this, name] { calls.push_back(name + " given up"); }};
    }
    bool showsTimeout() { return shows("request timeout"); }

    std::vector<std::string> calls;
};

TEST_F(RequestTimeout, TheDialogComesAfterTheDelayAndTheTimeOutViewAfterTheTime)
{
    g_TVSocket->sendMsg(SEND_BANKRUPT_CONFIG);
    advance(1950);
    EXPECT_FALSE(isLoading());
    advance(100);
    EXPECT_THAT(texts(), ElementsAre("Loading..."));
    for (const int key : {kBackKey, kEnterKey})
        press(key);
    advance(7850);
    EXPECT_THAT(texts(), ElementsAre("Loading..."));
    advance(200);
    EXPECT_TRUE(showsTimeout());
    EXPECT_FALSE(shows("Loading"));

    // A reply after the time-out answers the request all the same: nothing is left to send again.
    const auto late = listenTo(RESPONSE_BANKRUPT_CONFIG);
    receive(RESPONSE_BANKRUPT_CONFIG.id());
    EXPECT_EQ(late->size(), 1u);
    EXPECT_FALSE(isLoading());
    sent();
    press(kEnterKey);
    EXPECT_TRUE(sent().empty());
}

TEST_F(RequestTimeout, QuickAndUntrackedRequestsShowNothing)
{
    g_TVSocket->sendMsg(SEND_BANKRUPT_COUNT, {}, {.time = 0});
    g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY);
    advance(1500);
    receive(RESPONSE_BANKRUPT_MONEY.id());
    advance(9000);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(sent().size(), 2u);

    EXPECT_THROW(
        g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY, {}, {.time = 5000, .delay = 5000}), std::logic_error);
    EXPECT_TRUE(sent().empty());
}

TEST_F(RequestTimeout, AReplyEndsOnlyTheOldestWaitThatItCompletes)
{
    g_TVSocket->sendMsg(HALL_SEND_LOGIN, {}, traced("old", 1000, 0));
    g_TVSocket->sendMsg(HALL_SEND_LOGIN, {}, traced("new", 3000, 0));
    receive(HALL_SEND_LOGIN.id());
    receive(HALL_LOGIN_SUCCESS.id());
    advance(2000);
    EXPECT_TRUE(shows("new waits"));
    receive(HALL_LOGIN_SUCCESS.id());
    EXPECT_FALSE(isLoading());
    EXPECT_TRUE(texts().empty() && calls.empty());
}

TEST_F(RequestTimeout, AGroupOfRepliesIsCounted)
{
    constexpr RequestId<> kAsk{0x700};
    g_DataManager->getSocketTimeoutConfig().merge({{kAsk, {SocketTimeoutConfig::Awaited({0x701, 0x702})}}});
    g_TVSocket->sendMsg(kAsk, {}, {.delay = 0});
    receive(0x702);
    receive(0x703);
    EXPECT_TRUE(isLoading());
    receive(0x701);
    EXPECT_FALSE(isLoading());
}

TEST_F(RequestTimeout, EnterSendsTheTimedOutRequestsAgain)
{
    g_TVSocket->sendMsg(PHPCMD::PHP_GET_NOTICE, {{"timestamp", 1}}, traced("a", 3000, 500));
    g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY, {.mid = 7}, traced("b", 2000, 500));
    advance(3100);
    sent();

    press(kEnterKey);
    EXPECT_TRUE(shows("a waits") && !showsTimeout());
    const auto again = sent();
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].body, bytes("00000007"));
    EXPECT_THAT(
        again[1].body, testing::HasSubstr(fmt::format("\"timestamp\":{}", services().clock().unixTime())));

    receiveWebReply(PHPCMD::PHP_GET_NOTICE, Json::object());
    EXPECT_TRUE(isLoading());
    receive(RESPONSE_BANKRUPT_MONEY.id());
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(calls, ElementsAre("b timed out", "a timed out"));
}

TEST_F(RequestTimeout, BackGivesThemUpAndAWaitingRequestStillGetsItsTimeOutView)
{
    g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY, {}, traced("a", 1000, 0));
    g_TVSocket->sendMsg(SEND_BANKRUPT_CONFIG, {}, traced("b", 2000, 0));
    advance(1100);
    sent();
    press(kBackKey);
    EXPECT_FALSE(isLoading());

    advance(1000);
    EXPECT_TRUE(showsTimeout());
    press(kBackKey);
    EXPECT_FALSE(isLoading());
    EXPECT_THAT(calls, ElementsAre("a timed out", "a given up", "b timed out", "b given up"));
    EXPECT_TRUE(sent().empty());
}

TEST_F(RequestTimeout, AfterACloseFromOutsideTheTimedOutRequestsWaitForTheNextHallLogin)
{
    g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY, {.mid = 7}, traced("a", 1000, 0));
    g_TVSocket->sendMsg(SEND_BANKRUPT_CONFIG, {}, traced("b", 1000, 0));
    advance(1100);
    sent();
    g_DialogManager->closeDialog(DialogConfig::TVOpenSocketDialog);
    EXPECT_THAT(calls, ElementsAre("a timed out", "b timed out"));

    // Nothing holds the dialog now; and b is asked anew, which ends its old wait.
    g_TVSocket->sendMsg(SEND_BANKRUPT_CONFIG, {}, {.delay = 0});
    receive(RESPONSE_BANKRUPT_CONFIG.id());
    EXPECT_FALSE(isLoading());
    sent();

    receive(HALL_LOGIN_SUCCESS.id());
    runFrames(1);
    const auto again = sent();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].command, SEND_BANKRUPT_MONEY.id());
    EXPECT_EQ(again[0].body, bytes("00000007"));
    EXPECT_TRUE(isLoading());
    receive(RESPONSE_BANKRUPT_MONEY.id());
    EXPECT_FALSE(isLoading());
    receive(HALL_LOGIN_SUCCESS.id());
    runFrames(1);
    EXPECT_TRUE(sent().empty());
    EXPECT_THAT(calls, ElementsAre("a timed out", "b timed out"));
}

TEST_F(RequestTimeout, EnterWithoutAConnectionOpensOneAndTheRequestsWaitForTheLogin)
{
    g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY, {.mid = 7}, traced("a", 1000, 0));
    advance(1100);
    // Without a user the lost connection is given up at once.
    peer.disconnect();
    settle();
    ASSERT_FALSE(g_TVSocket->isSocketOpen());
    logIn();
    sent();
    press(kEnterKey);
    settle();
    EXPECT_EQ(peer.connectionCount(), 2);
    EXPECT_EQ(g_TVSocket->getStatus(), SocketStatus::kSocketStatus_connected);
    const auto relogin = sent();
    ASSERT_EQ(relogin.size(), 1u);
    EXPECT_EQ(relogin[0].command, HALL_SEND_LOGIN.id());

    receive(HALL_LOGIN_SUCCESS.id());
    runFrames(1);
    const auto again = sent();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].command, SEND_BANKRUPT_MONEY.id());
    EXPECT_THAT(calls, ElementsAre("a timed out"));
}

TEST_F(RequestTimeout, TheViewFollowsTheRequestsThatAreLeft)
{
    g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY, {}, traced("a", 1000, 0));
    g_TVSocket->sendMsg(SEND_BANKRUPT_CONFIG, {}, traced("b", 9000, 1500));
    g_TVSocket->sendMsg(HALL_SEND_LOGIN, {}, traced("c", 9000, 0));
    advance(1600);
    EXPECT_TRUE(shows("b waits"));
    receive(RESPONSE_BANKRUPT_CONFIG.id());
    EXPECT_TRUE(showsTimeout());

    // What the end of the dialog's scene sends.
    events().dispatch(g_Event->kHandleTVSocketLoadingDialog, kBackKey);
    EXPECT_TRUE(shows("c waits"));
    receive(HALL_LOGIN_SUCCESS.id());
    EXPECT_FALSE(isLoading());
}

TEST_F(RequestTimeout, ARequestOfAScreenEndsWithTheScreenOrWithItsConnection)
{
    // The screen closes after the time-out view has shown; or it stays, and the connection comes back.
    for (const bool screenCloses : {true, false}) {
        SCOPED_TRACE(screenCloses ? "closes" : "stays");
        const Ref<Node> screen = create<Node>();
        RequestOptions options = traced("entry", 1000, 0);
        options.owner = screen;
        g_TVSocket->sendMsg(SEND_BANKRUPT_MONEY, {}, options);
        advance(1100);
        EXPECT_TRUE(showsTimeout());
        sent();

        if (screenCloses)
            screen->destroy();
        else
            receive(HALL_LOGIN_SUCCESS.id());
        EXPECT_FALSE(isLoading());
        press(kEnterKey);
        receive(HALL_LOGIN_SUCCESS.id());
        advance(2000);
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(isLoading());
        EXPECT_THAT(calls, ElementsAre("entry timed out"));
        calls.clear();
        gamehall::destroy(screen);
    }
}

TEST_F(RequestTimeout, TheLoginsNoticeLastsUntilTheConfigurationAndNeverForGood)
{
    const auto logInOnce = [&] {
        g_TVSocket->sendMsg(PHPCMD::PHP_CORE_LOGIN, {}, {.delay = 0});
        receiveWebReply(PHPCMD::PHP_CORE_LOGIN, Json::object());
        EXPECT_TRUE(shows("Loading..."));
    };
    logInOnce();
    g_TVSocket->sendMsg(PHPCMD::GET_HALL_CONFIG, {}, {.delay = 0});
    advance(500);
    EXPECT_THAT(texts(), ElementsAre("Loading..."));
    receiveWebReply(PHPCMD::GET_HALL_CONFIG, Json::object());
    EXPECT_TRUE(texts().empty());

    logInOnce();
    runFrames(2);
    EXPECT_TRUE(texts().empty());
}

} // namespace
} // namespace gamehall
