// The bytes here are written out by hand, so that client and practice server cannot agree on a mistake.
#include "hall/common/event/Event.h"
#include "hall/common/php/PHPManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketCMD.h"
#include "hall/socket/HallSocketReader.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using namespace HallSocketCMD;
using testing::ElementsAre;

class Packets : public NetworkFixture {
protected:
    Packets() { connect(); }

    template <class Reply>
    Reply read(const ReplyId<Reply>& id, const std::string& body)
    {
        const auto heard = listenTo(id);
        receive(id.id(), body);
        return heard->at(0);
    }

    Json sentWebRequest()
    {
        constexpr size_t kBeforeText = 16;
        return parseJson(sent().at(0).body.substr(kBeforeText)).value();
    }
};

TEST_F(Packets, RequestsHaveTheirLayouts)
{
    g_TVSocket->sendMsg(SEND_BANKRUPT_COUNT, {.mid = 258}, {.time = 0});
    g_TVSocket->sendMsg(ROOM_SEND_LOGOUT);
    g_TVSocket->sendMsg(ROOM_LOGIN_GAME_ONE_KEY, {.gameId = 801, .levelId = 2, .key = "k", .userInfo = "{}"});
    g_TVSocket->sendMsg(HALL_SEND_LOGIN, {.userId = 7, .plateInfo = "p", .guid = "gg", .version = "1.0"});

    std::vector<std::string> packets;
    for (const wire::Packet& packet : sent())
        packets.push_back(packet.bytes());
    EXPECT_THAT(packets,
        ElementsAre(bytes("00000004 00000015 0001 0001  00000102"), bytes("00000000 00001002 0001 0001"),
            bytes("00000019 00000119 0001 0001  00000321 00000002 00000001 6b 00000002 7b7d 00000001 0000"),
            bytes("0000001e 00000116 0001 0001  00000007 0000 0001 00000001 00000001 70 00000002 6767"
                  "00000003 312e30")));
}

TEST_F(Packets, LoginResultNamesTheSeatsThatAreHeld)
{
    const std::pair<const char*, HallLoginResult> cases[] = {
        {"00 00", {}},
        {"", {}},
        {"01 0321 00000005 00000100 0002  00", {.gameInfo = {801, 5, 256, 2}}},
        {"00  01 0002 00000009 00000003", {.matchInfo = {2, 9, 3}}},
        {"01 0321", {.gameInfo = {801, -1, 0, 0}}},
    };
    for (const auto& [body, expected] : cases)
        EXPECT_EQ(read(HALL_LOGIN_SUCCESS, bytes(body)), expected) << body;
}

TEST_F(Packets, SubsidyRepliesAreRead)
{
    const auto config = read(
        RESPONSE_BANKRUPT_CONFIG, bytes("00000001 00000001000003e8 00000002 0000000a 0000003c 00000258"));
    EXPECT_EQ(
        std::tuple(config.curBankruptTime, config.lowestMoney, config.brokeOutCountTimer, config.reward),
        std::tuple(1, 0x1000003e8, 600, 2500));
    EXPECT_THAT(config.intervals, ElementsAre(10, 60));

    const auto boastful =
        read(RESPONSE_BANKRUPT_CONFIG, bytes("00000000 0000000000000000 7fffffff 00000005"));
    EXPECT_THAT(boastful.intervals, ElementsAre(5));

    const auto claim =
        read(RESPONSE_BANKRUPT_MONEY, bytes("00000001 00000000000009c4 0000000000000a00 00000003"));
    EXPECT_EQ(std::tuple(claim.bankruptFlag, claim.bankruptMoney, claim.totalMoney, claim.errono),
        std::tuple(1, 2500, 2560, 3));

    const auto count = read(RESPONSE_BANKRUPT_COUNT, bytes("00000002 0000001e"));
    EXPECT_EQ(std::pair(count.count, count.leftTime), std::pair(2, 30));
}

TEST_F(Packets, PushesCarryAJsonObjectOrNothing)
{
    EXPECT_EQ(read(PHP_MSG_TO_CLIENT, bytes("00000007") + R"({"a":1})"), Json({{"a", 1}}));
    EXPECT_EQ(read(PHP_RADIO_TO_CLIENT, bytes("00000003") + "[1]"), Json());
    EXPECT_EQ(read(SERVER_MULTI_DEVICE_LOGIN, bytes("00000101")).mid, 257);

    const auto payment = read(RESPONSE_BROADCAST_PAY_MONEY, bytes("0004 00000001") + "{");
    EXPECT_EQ(std::pair(payment.type, payment.data), std::pair(4, Json()));
}

TEST_F(Packets, TheNewestReaderIsAskedFirstWhileItLives)
{
    const auto fixed = [](wire::PacketReader&) { return MultiDeviceLogin{99}; };
    auto* reader =
        create<TVSocketReader>(std::vector<TVSocketReader::Row>{{SERVER_MULTI_DEVICE_LOGIN, fixed}});
    EXPECT_EQ(read(SERVER_MULTI_DEVICE_LOGIN, bytes("00000001")).mid, 99);
    reader->destroy();
    EXPECT_EQ(read(SERVER_MULTI_DEVICE_LOGIN, bytes("00000001")).mid, 1);
}

TEST_F(Packets, AServerCannotRaiseOtherEventsByItsChoiceOfId)
{
    constexpr int kEngineEvent = 3;
    const auto engine = listenTo(EventId<int>(kEngineEvent));
    const auto web = listenTo(PHPCMD::GET_HALL_CONFIG);
    int unknown = 0;
    events().registerListener(ReplyId<>(kEngineEvent), g_TVSocket.get(), [&] { ++unknown; });
    g_TVSocket->sendMsg(HALL_SEND_LOGIN, {}, {.delay = 0});

    receive(kEngineEvent, "junk");
    receive(0x12000, "junk");
    receive(0x0039, bytes("00000000 ffff0202 00000000 00000002") + "{}");
    receive(0x0039, bytes("00000000 7fffffff 00000000 00000002") + "{}");

    EXPECT_EQ(unknown, 1);
    EXPECT_TRUE(engine->empty() && web->empty());
    EXPECT_TRUE(isLoading());
}

TEST_F(Packets, WebRequestsAreSignedAndWrapped)
{
    g_UserInfo->mid = 258;
    g_UserInfo->ssid = "s1";
    g_TVSocket->sendMsg(PHPCMD::GET_HALL_CONFIG,
        {{"timestamp", 5}, {"version", "9"}, {"param", {{"game_id", 801}, {"a", "x"}}}});

    // The signature is the MD5 of "action:hall.getConfig,appid:2100002,cmd:8192,isDebug:0,isNew:1,mid:258,
    // param:{a:x,game_id:801,},seq:1,ssid:s1,timestamp:5,version:9,".
    const std::string text =
        R"({"action":"hall.getConfig","appid":2100002,"cmd":8192,"isDebug":0,"isNew":1,)"
        R"("mid":258,"param":{"a":"x","game_id":801},"seq":1,)"
        R"("sig":"5c359994a2767ef28708a2bdc2ca5d78","ssid":"s1","timestamp":5,"version":"9"})";
    EXPECT_EQ(sent().at(0).bytes(),
        bytes("000000df 00000038 0001 0001  00000102 00002000 00000000 000000cf") + text);

    g_PHPManager->syncMoney();
    const Json second = sentWebRequest();
    EXPECT_EQ(second["seq"], 2);
    EXPECT_EQ(second["timestamp"], services().clock().unixTime());
    EXPECT_EQ(second["fields"], "money,diamond,feecard");
}

TEST_F(Packets, WebRepliesReachTheirListenersAndErrorsShow)
{
    const auto heard = listenTo(PHPCMD::GET_HALL_CONFIG);
    receive(0x0039, bytes("00000001 00002000 00000000 00000017") + R"({"status":0,"msg":"ok"})");
    receive(0x0039, bytes("00000001 00002000 00000001 00000004") + "oops");
    receiveWebReply(PHPCMD::GET_HALL_CONFIG, {{"status", 1}, {"type", 2}});
    EXPECT_TRUE(texts().empty());

    receiveWebReply(PHPCMD::GET_HALL_CONFIG, {{"status", "1"}, {"msg", "Closed today"}});
    advance(600);
    EXPECT_TRUE(shows("Closed today"));
    ASSERT_EQ(heard->size(), 4u);
    EXPECT_EQ(heard->at(0)["msg"], "ok");
    EXPECT_EQ(heard->at(1), Json());
}

TEST_F(Packets, TheKeepAliveFollowsTheLatestLoginOrAnswer)
{
    // The heartbeat would end a connection that is silent for so long.
    g_TVSocket->setHeartBeatInterval(10 * PHPManager::KeepAliveTime);
    logIn();
    peer.disconnect();
    settle();
    receive(HALL_LOGIN_SUCCESS.id());
    sent();

    events().dispatch(g_Event->HallEvent.Hall_LOGIN_SUCCESS, {});
    advance(1000);
    events().dispatch(g_Event->HallEvent.Hall_LOGIN_SUCCESS, {});
    for (const int coins : {5, 6}) {
        advance(PHPManager::KeepAliveTime - 100);
        EXPECT_TRUE(sent().empty());
        advance(200);
        EXPECT_EQ(sentWebRequest()["cmd"], PHPCMD::PHP_KEEPALIVE.subCommand());
        receiveWebReply(PHPCMD::PHP_KEEPALIVE, {{"info", {{"money", coins}}}});
        EXPECT_EQ(g_UserInfo->getMoney(), coins);
    }
}

TEST_F(Packets, SecretsStayOutOfTheLog)
{
    g_UserInfo->ssid = g_UserInfo->guid = "SECRET";
    g_TVSocket->sendMsg(ROOM_LOGIN_GAME_ONE_KEY,
        {.gameId = 801, .key = "SECRET", .userInfo = toJsonText(g_UserInfo->getBaseInfo())});
    g_TVSocket->sendMsg(HALL_SEND_LOGIN, {.guid = "SECRET"});
    g_TVSocket->sendMsg(
        PHPCMD::PHP_CORE_LOGIN, {{"pwd", "SECRET"}, {"param", {{"platformToken", "SECRET"}}}});
    receiveWebReply(PHPCMD::PHP_CORE_LOGIN, {{"info", {{"account", {{"ssid", "SECRET"}}}}}});

    EXPECT_TRUE(log.count("sent 0x0119") && log.count("received 0x11001"));
    EXPECT_EQ(log.count("SECRET"), 0);
}

} // namespace
} // namespace gamehall
