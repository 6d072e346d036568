// Usage reports, payments and the voice pad, against a scripted host and loopback peers.
#include "Rivulon/ui/dialog/DialogManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/pay/PayManager.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/socket/TVSocketMsgTimeout.h"
#include "hall/common/voice/GameVoiceCtr.h"
#include "hall/gameData/UserInfo.h"
#include "hall/voice/GlobalVoiceCtr.h"
#include "support/Cjk.h"
#include "support/HallFixture.h"
#include "support/HttpPeer.h"
#include "wire/Md5.h"

namespace gamehall {
namespace {

using Calls = std::vector<Json>;

class HostServices : public HallFixture {
protected:
    /// The web API requests under way. Nothing is connected, so each of them times out.
    std::vector<SocketRequest> takeWebRequests()
    {
        std::vector<SocketRequest> requests;
        auto* listener = create<Node>();
        events().registerListener(g_Event->kTVSocketTimeout, listener,
            [&](TVSocketMsgTimeout* waiting) { requests.push_back(waiting->request()); });
        advance(RequestOptions::kDefaultTime);
        listener->destroy();
        return requests;
    }
};

TEST_F(HostServices, AUsageReportIsSignedAndPostedToTheEventServer)
{
    const HttpPeer eventServer;
    g_Settings->eventServer = eventServer.url();
    g_Settings->reportKey = "0123456789abcdef";
    g_UserInfo->mid = 12;
    g_Report->reportD("texas:tip:ignored", 500);
    settle();

    const auto requests = eventServer.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/tvhall/tv_hall_online/?action=dcevent.statEvent");
    const int64_t now = services().clock().unixTime();
    const std::string signature = md5(fmt::format("0123456789abcdef{}", now));
    const Json record = {{"mid", 12}, {"appid", 2100002}, {"version", "1.6.9"}, {"ev_id", "texas"},
        {"op_list", {{"tip", 500}}}, {"time", now}, {"sigkey", signature}};
    EXPECT_EQ(requests[0].body, "api=" + toJsonText(record));
    EXPECT_GT(log.count("sigkey"), 0);
    EXPECT_EQ(log.count(signature), 0);
}

TEST_F(HostServices, InTheTestEnvironmentReportsUseTheWebApiAndIllegalOnesGoNowhere)
{
    g_ProjectConfig->verType = kVerTest;
    g_Report->reportD("");
    g_Report->reportD("no colon");
    runFrames();
    EXPECT_TRUE(shows("Illegal data."));
    g_Report->reportD("hall:");

    const auto requests = takeWebRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].cmd, PHPCMD::PHP_REPORT_EVENT.id());
    EXPECT_EQ(requests[0].data["op_list"], Json::parse(R"({"": 1})"));

    g_ProjectConfig->DEBUG = 1;
    EXPECT_THROW(g_Report->reportD("no colon"), std::invalid_argument);
}

TEST_F(HostServices, AnOrderReachesItsPaymentMethodAfterADelayEvenIfTheMarketHasClosed)
{
    const Json order = {{"PMODE", "612"}, {"price", 5}};
    // A host of the channel whose method this is.
    host().answer("hasNativeMethod", {{"has", true}});
    auto* dispatcher = create<PayManager>();
    host().clearRequests();
    for (const Json& record :
        {Json(), Json{{"PMODE", 612}}, Json{{"PMODE", "512"}}, Json{{"PMODE", "1"}}, order})
        dispatcher->pay(record);
    dispatcher->destroy();

    advance(190);
    EXPECT_TRUE(host().callsOf("PlovixPay").empty());
    advance(1000);
    const Calls asked = {Json{{"method", "PlovixPay"}}};
    EXPECT_EQ(host().callsOf("hasNativeMethod"), asked);
    EXPECT_EQ(host().callsOf("PlovixPay"), Calls{order});
}

TEST_F(HostServices, PaymentResultsAreReportedAsTheChannelNeeds)
{
    const Json result = Json::parse(R"({"params": {"code": 1, "data": {"app_transid": "a", "transid": "t"},
        "orderId": "o", "token": "k", "status": 0}})");
    create<PayManager>();
    for (const int channel : {1103029, 2100002, 1103000}) {
        g_ProjectConfig->appid = channel;
        host().send("onPayResult_", result);
        host().send("onPayResult_", {{"params", "broken"}});
    }

    const auto requests = takeWebRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].cmd, PHPCMD::PHP_NOTICE_DELIVERY.id());
    EXPECT_EQ(requests[0].data, (Json{{"pid", "a"}, {"pDealNo", "t"}, {"status", 1}}));
    EXPECT_EQ(requests[1].cmd, PHPCMD::PHP_GOOGLE_DELIVERY.id());
    EXPECT_EQ(requests[1].data["orderId"], "o");
    EXPECT_EQ(requests[1].data["purchaseToken"], "k");
    EXPECT_EQ(requests[1].data["purchaseState"], 0);
}

TEST_F(HostServices, OnPlovixTheUserConfirmsOrCancelsInTheHall)
{
    g_ProjectConfig->appid = 1103012;
    auto* dispatcher = create<PayManager>();
    const Json offer = {{"productPrice", 30}, {"productName", "Chest"}};
    for (const int key : {kEnterKey, kBackKey}) {
        host().send("showPlovixPayDialog", offer);
        advance(300);
        EXPECT_TRUE(shows("Confirm purchase") && shows("Spend ") && shows("30") && shows(" yuan")
            && shows(" on ") && shows("Chest"));
        EXPECT_THAT(withCjk(texts()), testing::IsEmpty());
        press(key);
    }
    EXPECT_EQ(host().callsOf("plovix"), (Calls{{{"flag", 0}}, {{"flag", -1}}}));

    dispatcher->destroy();
    host().send("showPlovixPayDialog", offer);
    EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);
}

TEST_F(HostServices, TheVoicePadsNoticeClosesByItselfOrByThePadsBackKey)
{
    const auto connect = [&] { host().send("GameVoiceHandleUIEvent_", {{"UIEvent", "UI_CONNECT_CHANGE"}}); };
    const auto pressPad = [&](const char* key) {
        host().send("GameVoiceHandlePadEvent_", {{"padEvent", key}});
    };
    const auto* voice = create<GlobalVoiceCtr>();
    EXPECT_EQ(host().callsOf("initVoice").size(), 1u);

    connect();
    advance(1500);
    connect();
    pressPad("DPAD_VOLUP");
    EXPECT_TRUE(shows("Succeed to connection."));
    advance(500);
    EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);

    connect();
    advance(1500);
    pressPad("DPAD_BACK");
    EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);
    // The closed notice's timer must not take the next one.
    connect();
    advance(1500);
    EXPECT_NE(g_DialogManager->getCurDialog(), nullptr);

    host().send("GameVoiceHandleUIEvent_", {{"UIEvent", "UI_QRCODE_GEN"}, {"downUrl", "pad.png"}});
    EXPECT_EQ(voice->getDownUrl(), "pad.png");
    GameVoiceCtr().switchGame(801);
    EXPECT_EQ(host().callsOf("GameVoiceScrHandleEvent_"), (Calls{{{"gameId", 801}, {"cmd", 6}}}));
}

} // namespace
} // namespace gamehall
