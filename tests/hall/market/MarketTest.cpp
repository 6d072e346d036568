// The store, with the test as its server: what it lists, and how it pays for what is picked.
#include "Rivulon/TVHandler/KeyManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/market/MarketScene.h"
#include "support/HallSceneFixture.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

class Market : public HallSceneFixture {
protected:
    Market() { enterHall(); }

    void openMarket()
    {
        inApp([] { g_Director->runWithScene(Scenes::MarketScene, {.type = "prop"}); });
        ASSERT_EQ(webRequests(PHPCMD::PHP_GET_MALL_INFO).size(), 1u);
    }
    void pressAndWait(int key)
    {
        press(key);
        advance(kFadeInMs);
    }

    static Json pack(int gid, std::string name, int price, Json pmodes)
    {
        return {{"gid", gid}, {"name", std::move(name)}, {"desc", "coins"}, {"price", price},
            {"pmodes", std::move(pmodes)}};
    }
};

TEST_F(Market, PaysByTheQrCodeOrByTheChannelAsTheFirstPayModeSays)
{
    openMarket();
    answer(PHPCMD::PHP_GET_MALL_INFO,
        {{"goods",
            {pack(11, "Pouch", 5, {512, 612}), pack(12, "Chest", 30, {612}), pack(13, "Sack", 7, {})}}});
    EXPECT_TRUE(shows("Pouch") && shows("Chest") && shows("Press OK to buy"));

    // The QR code: the pay screen asks for it with the product's first pay mode.
    pressAndWait(kEnterKey);
    EXPECT_EQ(scene(), "PayScene");
    auto requests = allWebRequests();
    const std::vector<Json>& codes = requests[PHPCMD::PHP_GETMENDRAQRCODE.subCommand()];
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0]["gid"], 11);
    EXPECT_EQ(codes[0]["pmode"], 512);
    EXPECT_TRUE(requests[PHPCMD::PHP_CREATE_PAY_ORDER.subCommand()].empty());
    receiveWebReply(PHPCMD::PHP_GETMENDRAQRCODE, {{"status", 1}, {"msg", "No codes here."}});
    advance(kFadeInMs);
    EXPECT_TRUE(shows("No payment code is available."));
    pressAndWait(kBackKey);
    EXPECT_EQ(scene(), "MarketScene");

    // The channel: an order, whose payment the store hands to the host 200 ms after the reply.
    pressAndWait(kRightKey);
    pressAndWait(kEnterKey);
    const std::vector<Json> orders = webRequests(PHPCMD::PHP_CREATE_PAY_ORDER);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["item_id"], 12);
    EXPECT_EQ(orders[0]["ptype"], 612);
    answer(PHPCMD::PHP_CREATE_PAY_ORDER, {{"pay_ct", {{"PMODE", "612"}, {"order", "A1"}}}});
    EXPECT_TRUE(host().callsOf("PlovixPay").empty());
    advance(250);
    ASSERT_EQ(host().callsOf("PlovixPay").size(), 1u);
    EXPECT_EQ(host().callsOf("PlovixPay")[0]["order"], "A1");

    // Without a pay mode the order goes with 0; a refusal pays nothing.
    pressAndWait(kRightKey);
    pressAndWait(kEnterKey);
    ASSERT_EQ(webRequests(PHPCMD::PHP_CREATE_PAY_ORDER).at(0)["ptype"], 0);
    receiveWebReply(PHPCMD::PHP_CREATE_PAY_ORDER, {{"status", 1}, {"msg", "No payments here."}});
    advance(kFadeInMs);
    EXPECT_TRUE(shows("No payments here."));
    EXPECT_EQ(host().callsOf("PlovixPay").size(), 1u);

    // An Apple TV purchase that the host reports goes to the server through the store.
    inApp([] { events().dispatch(g_Event->HallEvent.kAppleTVPayOrder, {"O7", "receipt", "AP9"}); });
    const std::vector<Json> apple = webRequests(PHPCMD::PHP_APPLETV_PAY_ORDER);
    ASSERT_EQ(apple.size(), 1u);
    EXPECT_EQ(apple[0]["pid"], "O7");
    EXPECT_EQ(apple[0]["pdealno"], "AP9");

    EXPECT_EQ(dialog(), "");
    pressAndWait(kBackKey);
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(Market, ShowsWhatIsSoundOfAnyGoodsList)
{
    Json many = Json::array();
    for (int i = 1; i <= 5000; ++i)
        many.push_back(pack(i, fmt::format("Pack {}", i), 2, {512}));
    const std::string longName(3000, 'W');
    const std::pair<Json, std::vector<std::string>> cases[] = {
        {Json::object(), {"could not be loaded"}},
        {{{"goods", "lots"}}, {"could not be loaded"}},
        {{{"goods", Json::array()}}, {"Nothing is on sale"}},
        {{{"goods", {{{"gid", "x"}, {"name", 5}, {"price", -3}}, 7, nullptr, pack(0, "No id", 2, {})}}},
            {"Nothing is on sale"}},
        {{{"goods", {pack(3, longName, 5, "512"), pack(4, "<b>%s{}</b>\n", 10, {{{"x", 1}}})}}},
            {"WWW", "<b>%s{}</b>"}},
        {{{"goods", many}}, {"Pack 1", "Pack 2"}},
    };
    for (const auto& [info, texts] : cases) {
        SCOPED_TRACE(info.dump().substr(0, 80));
        openMarket();
        answer(PHPCMD::PHP_GET_MALL_INFO, info);
        for (const std::string& text : texts)
            EXPECT_TRUE(shows(text)) << text;
        for (int key : {kLeftKey, kRightKey, kUpKey, kDownKey, kBackKey})
            pressAndWait(key);
        ASSERT_EQ(scene(), "HallScene");
    }

    // The list keeps a hundred: Left from the first goes round to the hundredth.
    openMarket();
    answer(PHPCMD::PHP_GET_MALL_INFO, {{"goods", many}});
    pressAndWait(kLeftKey);
    EXPECT_TRUE(shows("Pack 100"));
    EXPECT_FALSE(shows("Pack 101"));
}

TEST_F(Market, LeavesOutPacksWhoseIdOrPriceIsNoWholeNumberAndOrdersTheOthersByTheirOwnId)
{
    openMarket();
    const Json bigId = int64_t{1} << 40 | 7;
    // Sound packs, which the server then spoils.
    Json goods = Json::array({pack(0, "Big id", 5, {612}), pack(12, "Dear", 0, {612}),
        pack(13, "Text", 0, {612}), pack(14, "Half", 0, {612}), pack(15, "Fine", 6, {612})});
    goods[0]["gid"] = bigId;
    goods[1]["price"] = 1e300;
    goods[2]["price"] = "1e300";
    goods[3]["price"] = 2.5;
    goods[4]["pmodes"] = {bigId, 2.5, "612"};
    answer(PHPCMD::PHP_GET_MALL_INFO, {{"goods", goods}});
    EXPECT_TRUE(shows("Fine") && shows("¥6"));
    for (const char* text : {"Big id", "Dear", "Text", "Half", "9223372036854775807"})
        EXPECT_FALSE(shows(text)) << text;

    // Left goes round the row of one; the order names the pack and its one sound pay mode as they came.
    pressAndWait(kLeftKey);
    pressAndWait(kEnterKey);
    const std::vector<Json> orders = webRequests(PHPCMD::PHP_CREATE_PAY_ORDER);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["item_id"], 15);
    EXPECT_EQ(orders[0]["ptype"], 612);

    // A payment that no method of the host takes says so.
    answer(PHPCMD::PHP_CREATE_PAY_ORDER, {{"pay_ct", {{"PMODE", "999"}, {"order", "A2"}}}});
    advance(kFadeInMs);
    EXPECT_TRUE(shows("not available"));
    pressAndWait(kBackKey);
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(Market, TheCoinsFollowTheUsersCoinsWhileTheStoreIsOpen)
{
    openMarket();
    answer(PHPCMD::PHP_GET_MALL_INFO, {{"goods", {pack(11, "Pouch", 5, {512})}}});
    EXPECT_TRUE(shows("5,000"));
    const Json packet = {{"mtype", 10001}, {"info", {{"pNum", 250}, {"pid", 1}}}};
    peer.send(wire::PacketWriter(0x7850).writeString(packet.dump()));
    advance(kFadeInMs);
    EXPECT_TRUE(shows("5,250"));
    peer.send(wire::PacketWriter(0x7052).writeShort(4).writeString(R"({"cur_money":9000,"gold":50})"));
    advance(600);
    EXPECT_TRUE(shows("9,000"));
}

} // namespace
} // namespace gamehall
