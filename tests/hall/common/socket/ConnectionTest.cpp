#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/ui/Text.h"
#include "config/DialogConfig.h"
#include "hall/common/event/Event.h"
#include "hall/common/socket/TVSocketConfig.h"
#include "hall/login/LoginCtr.h"
#include "hall/socket/HallSocketCMD.h"
#include "support/Cjk.h"
#include "support/HttpPeer.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using enum SocketStatus;
using testing::ElementsAre;

class Connection : public NetworkFixture {
protected:
    Connection() { watch(); }

    void watch()
    {
        events().registerListener(g_Event->kSocketStateChanged, g_TVSocket.get(),
            [this](auto, SocketStatus status) { states.push_back(status); });
        events().registerListener(g_Event->kSocketReconnectFailure, g_TVSocket.get(), [this] { ++failures; });
    }

    /// Starts again without a fixed server, from this saved list.
    void restartWithList(const Json& list, std::string_view environment = "online")
    {
        Dict record("TVSocketConfig");
        record.setString(environment, toJsonText(list));
        record.save();
        settings.hallServer.reset();
        restartNetwork();
        useLinuxHost();
        watch();
    }

    /// Takes back the open that is under way without an outcome, as with a server that never answers.
    void leaveOpenUnanswered() { services().sockets().close(std::string(TVSocket::kSocketName)); }

    static Json server(int port) { return {{"ip", "127.0.0.1"}, {"port", port}}; }

    std::vector<SocketStatus> states;
    int failures = 0;
};

TEST_F(Connection, OpensOnceBehindTheDialog)
{
    g_TVSocket->openTVSocket();
    g_TVSocket->openTVSocket();
    EXPECT_THAT(texts(), ElementsAre("Loading..."));
    settle();
    EXPECT_EQ(g_TVSocket->tryOpenSocket(), TVSocket::TryOpenResult::AlreadyConnected);
    advance(4000);

    EXPECT_THAT(states, ElementsAre(kSocketStatus_connecting, kSocketStatus_connected));
    EXPECT_EQ(peer.connectionCount(), 1);
    EXPECT_TRUE(texts().empty());
}

TEST_F(Connection, AFailedFirstOpenIsReportedAtOnce)
{
    peer.stopListening();
    connect();
    EXPECT_THAT(states,
        ElementsAre(kSocketStatus_connecting, kSocketStatus_connectfailure, kSocketStatus_closing,
            kSocketStatus_closed));
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(isLoading());
}

TEST_F(Connection, AnOpenTimesOutAfterThreeSeconds)
{
    g_TVSocket->openTVSocket();
    leaveOpenUnanswered();
    advance(2950);
    EXPECT_TRUE(isLoading());
    advance(100);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(g_TVSocket->getStatus(), kSocketStatus_timeout);
    EXPECT_EQ(failures, 1);
}

TEST_F(Connection, AServerThatNeverAnswersDoesNotHoldTheNextAttemptUp)
{
    logIn();
    g_TVSocket->closeTest();
    leaveOpenUnanswered();
    event_socket(std::string(TVSocket::kSocketName), kSocketConnectivity, {});
    advance(14'900);
    EXPECT_FALSE(g_TVSocket->isSocketOpen());
    advance(200);
    EXPECT_TRUE(g_TVSocket->isSocketOpen());
}

TEST_F(Connection, AnyPacketAnswersAHeartbeatAndSilenceLeadsToAReconnect)
{
    connect();
    logIn();
    advance(14'950);
    EXPECT_TRUE(sent().empty());
    advance(100);
    EXPECT_EQ(sent().at(0).bytes(), bytes("00000000 00002008 0001 0001"));
    advance(11'000);
    receive(0x7777);

    advance(4'000);
    EXPECT_EQ(sent().size(), 1u);
    advance(11'100);
    EXPECT_EQ(peer.connectionCount(), 1);
    advance(200);
    EXPECT_EQ(peer.connectionCount(), 2);
    EXPECT_EQ(g_TVSocket->getStatus(), kSocketStatus_connected);
}

TEST_F(Connection, ADroppedConnectionComesBackWithOneRelogin)
{
    connect();
    logIn(7);
    peer.disconnect();
    settle();

    const auto packets = sent();
    ASSERT_EQ(packets.size(), 1u);
    wire::PacketWriter expected(0x0116);
    expected.writeInt(7).writeShort(0).writeShort(1).writeInt(1).writeString(
        R"({"api":1,"version":"1.6.9"})");
    EXPECT_EQ(packets[0], expected.writeString(System::getGuid()).writeString("1.6.9").packet());
    EXPECT_EQ(g_TVSocket->getSocketConfig().getBestHostIndex(), 0u);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(isLoading());
}

TEST_F(Connection, TheReconnectsLineSpeaksTheEditionsWords)
{
    connect();
    logIn();
    // The relogin goes out and is not answered, so that its loading view comes up; then the line drops, and
    // the loading dialog tells the attempt.
    std::vector<std::string> shown;
    const auto watchFor = [&](int ms) {
        for (int waited = 0; waited < ms; waited += 100) {
            advance(100);
            std::ranges::copy(texts(), std::back_inserter(shown));
            if (auto* dialog = g_DialogManager->getDialog(DialogConfig::TVOpenSocketDialog))
                shown.push_back(dialog->find<Text>("msg")->getText());
        }
    };
    peer.disconnect();
    settle();
    watchFor(2500);
    peer.disconnect();
    settle();
    watchFor(3000);
    EXPECT_THAT(shown, testing::Contains("Reconnecting (1/3)..."));
    EXPECT_THAT(withCjk(shown), testing::IsEmpty());
}

TEST_F(Connection, AConnectionThatEndsBeforeTheHallLoginIsAFailedAttempt)
{
    connect();
    logIn();
    const auto hangUp = [&] {
        peer.disconnect();
        settle();
    };
    hangUp();
    EXPECT_EQ(peer.connectionCount(), 2);
    receive(HallSocketCMD::HALL_LOGIN_SUCCESS.id());

    // The server took the relogin and has hung up at once, so the next cycle's first attempt waits a period.
    // Each of its connections is taken, and ended, before the relogin is answered.
    hangUp();
    EXPECT_TRUE(isLoading());
    advance(14'800);
    EXPECT_EQ(peer.connectionCount(), 2);
    advance(200);
    for (const int attempt : {1, 2, 3}) {
        EXPECT_EQ(peer.connectionCount(), 2 + attempt);
        hangUp();
        EXPECT_TRUE(isLoading());
        advance(14'800);
        EXPECT_EQ(peer.connectionCount(), 2 + attempt);
        advance(200);
    }
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(isLoading() || g_TVSocket->isSocketOpen());
    EXPECT_EQ(peer.connectionCount(), 5);
}

TEST_F(Connection, OnlyOneOfTheConnectionsDialogsShowsAndTheOneThatNoLongerAppliesCloses)
{
    const auto showsNetworkTip = [] {
        return g_DialogManager->getDialog(DialogConfig::ChcktNetworkTipsDialog) != nullptr;
    };
    logIn();
    g_TVSocket->openTVSocket();
    LoginCtr::showCheckNetWorkDialog();
    EXPECT_TRUE(showsNetworkTip() && !isLoading());
    settle();
    EXPECT_FALSE(showsNetworkTip() || isLoading());

    LoginCtr::showCheckNetWorkDialog();
    g_TVSocket->sendMsg(HallSocketCMD::SEND_BANKRUPT_CONFIG, {}, {.delay = 0});
    EXPECT_TRUE(isLoading() && !showsNetworkTip());
    LoginCtr::showCheckNetWorkDialog();
    EXPECT_TRUE(showsNetworkTip() && !isLoading());

    peer.disconnect();
    peer.stopListening();
    settle();
    EXPECT_TRUE(isLoading() && !showsNetworkTip());
}

TEST_F(Connection, ThreeAttemptsFailAndOnlyTheUserStartsAnother)
{
    connect();
    logIn();
    peer.stopListening();
    peer.disconnect();
    const auto refusals = [&] { return std::ranges::count(states, kSocketStatus_connectfailure); };
    for (const int attempt : {1, 2, 3}) {
        advance(100);
        EXPECT_EQ(refusals(), attempt);
        advance(14'800);
        EXPECT_EQ(refusals(), attempt);
        EXPECT_TRUE(isLoading() && failures == 0);
        advance(100);
    }
    advance(100);
    EXPECT_TRUE(!isLoading() && failures == 1);
    advance(20'000);
    EXPECT_EQ(refusals(), 3);
    // The terminal is told once which server could not be reached, though it was tried three times.
    EXPECT_EQ(log.notices(fmt::format("127.0.0.1:{} cannot be reached", peer.port())), 1);

    EXPECT_EQ(g_TVSocket->tryOpenSocket(), TVSocket::TryOpenResult::Started);
    advance(600);
    EXPECT_THAT(texts(), ElementsAre("Fail to connection."));
}

TEST_F(Connection, AnOpenByTheUserNeedsANetworkAndLogsInAgain)
{
    restartNetwork({.kind = kPlatformAndroid});
    logIn();
    host().answer("getNetWorkTypeForScr", {{"network_type", -1}});
    g_TVSocket->tryOpenSocket();
    advance(600);
    EXPECT_TRUE(shows("Please check your network"));
    EXPECT_EQ(peer.connectionCount(), 0);

    host().answer("getNetWorkTypeForScr", {{"network_type", 1}});
    g_TVSocket->tryOpenSocket();
    advance(600);
    EXPECT_THAT(texts(), ElementsAre("Succeed to connection."));
    EXPECT_EQ(sent().at(0).command, HallSocketCMD::HALL_SEND_LOGIN.id());
}

TEST_F(Connection, OnlyAUsableListOfThisEnvironmentReplacesTheBuiltInOne)
{
    const size_t builtIn = 10;
    restartWithList({{"hall", {server(1)}}}, "test");
    EXPECT_EQ(g_TVSocket->getSocketConfig().getIpListCount(), builtIn);
    restartWithList({{"hall", {server(70'000), "x"}}});
    EXPECT_EQ(g_TVSocket->getSocketConfig().getIpListCount(), builtIn);
    restartWithList({{"hall", {server(0), server(5)}}});
    EXPECT_EQ(g_TVSocket->getSocketConfig().getIpPort(), (ServerAddress{"127.0.0.1", 5}));

    settings.hallServer = ServerAddress{"127.0.0.1", peer.port()};
    restartNetwork();
    EXPECT_EQ(g_TVSocket->getSocketConfig().getIpPort()->port, peer.port());
}

TEST_F(Connection, AFailedCycleFetchesAListThatIsUsedAndSaved)
{
    HttpPeer content;
    content.reply("/list.json", {.body = toJsonText({{"hall", {server(peer.port())}}, {"note", "kept"}})});
    TcpPeer gone;
    gone.stopListening();
    restartWithList({{"cdn", content.url("/list.json")}, {"hall", {server(gone.port())}}});
    logIn();
    connect();
    advance(15'200);

    EXPECT_EQ(failures, 1);
    EXPECT_EQ(g_TVSocket->getStatus(), kSocketStatus_connected);
    EXPECT_TRUE(std::filesystem::is_empty(System::getStorageXmlPath()));

    restartNetwork();
    EXPECT_EQ(g_TVSocket->getSocketConfig().getIpPort()->port, peer.port());
    const Json saved = parseJson(Dict("TVSocketConfig").getString("online")).value();
    EXPECT_EQ(saved["cdn"], content.url("/list.json"));
    EXPECT_EQ(saved["note"], "kept");
}

TEST_F(Connection, ABadFetchChangesNothingAndUsesUpTheRunsFetch)
{
    HttpPeer content;
    const Json list = {{"cdn", content.url("/list.json?v=a1&x=2")}, {"hall", {server(5)}}};
    restartWithList(list);
    TVSocketConfig& config = g_TVSocket->getSocketConfig();
    config.requestConfig();
    settle();
    config.requestConfig();
    settle();
    EXPECT_EQ(content.requests().size(), 1u);

    for (const char* body : {"<html>", R"({"hall": []})", R"({"hall": {"ip": "a", "port": 1}})"}) {
        content.reply("/list.json", {.body = body});
        config.requestConfig(true);
        settle();
        EXPECT_EQ(config.getIpPort()->port, 5) << body;
    }
    EXPECT_EQ(
        content.requests().back().target, fmt::format("/list.json?v={}&x=2", services().clock().unixTime()));
    EXPECT_EQ(Dict("TVSocketConfig").getString("online"), toJsonText(list));
}

} // namespace
} // namespace gamehall
