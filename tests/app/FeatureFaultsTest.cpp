// The store, the exchange, the red packets and the pay screen as a player meets them when the server
// misbehaves: lists that never come or are refused, a code whose picture cannot be had, and pushes that come
// in floods or name what they hold. Through the driver, against the practice server with a tap on its
// replies.
#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/scheduler.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "VeskEngine/ui/Node.h"
#include "config/KeysConfig.h"
#include "config/ModleConfig.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/gameData/UserInfo.h"
#include "hall/global/GameModule.h"
#include "hall/global/GlobalManager.h"
#include "platform/Platform.h"
#include "platform/audio/Audio.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/FileIo.h"
#include "server/Protocol.h"
#include "support/Cjk.h"
#include "support/HttpPeer.h"
#include "support/PlayerFixture.h"
#include "support/TempFolder.h"
#include "support/Words.h"

#include <set>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr std::string_view kTimeoutView = "request timeout";
constexpr std::string_view kCouldNotLoad = "could not be loaded";
constexpr int kWebReply = static_cast<int>(server::Reply::WebApi);

/// What a tap does with a reply: passes it, swallows it, or puts another in its place.
enum class Fate { pass, swallow, refuse, garble };

class FeatureFaults : public PlayerFixture {
protected:
    /// From now on, the replies of this sub-command meet `fate`, and are counted.
    void tapReplies(const WebCommand& cmd, Fate fate)
    {
        m_fates[cmd.subCommand()] = fate;
        practiceServer().setTap([this](wire::Packet& packet) {
            if (packet.command != kWebReply)
                return true;
            wire::PacketReader reader(packet);
            reader.readInt();
            const int subCommand = reader.readInt();
            ++m_replies[subCommand];
            const auto found = m_fates.find(subCommand);
            if (found == m_fates.end() || found->second == Fate::pass)
                return true;
            if (found->second == Fate::swallow) {
                packet = server::packet(server::Reply::Heartbeat).packet();
                return true;
            }
            const Json reply = found->second == Fate::refuse
                ? Json{{"status", 1}, {"type", 0}, {"msg", "Closed for stock-taking."}}
                : Json{{"status", 0}, {"info", {{"goods", "lots"}, {"list", 7}}}};
            packet = webReply(subCommand, reply);
            return true;
        });
    }
    /// The replies of this sub-command that the server has sent so far.
    int replies(const WebCommand& cmd) { return m_replies[cmd.subCommand()]; }

    /// With the list's replies meeting `fate`, the key asks for the list again, and the screen says that it
    /// could not be had.
    void expectMissingAfter(std::string_view key, const WebCommand& cmd, Fate fate)
    {
        tapReplies(cmd, fate);
        const int before = replies(cmd);
        press({key});
        ASSERT_TRUE(driver().until(3000, [&] { return replies(cmd) > before; })) << key;
        driver().wait(500);
        EXPECT_TRUE(shows(kCouldNotLoad));
    }

    /// From now on, a web reply for which `answer` gives one is replaced by it.
    void rewriteReplies(std::function<std::optional<Json>(int subCommand)> answer)
    {
        practiceServer().setTap([answer = std::move(answer)](wire::Packet& packet) {
            if (packet.command != kWebReply)
                return true;
            wire::PacketReader reader(packet);
            reader.readInt();
            const int subCommand = reader.readInt();
            if (const std::optional<Json> reply = answer(subCommand))
                packet = webReply(subCommand, *reply);
            return true;
        });
    }

    static wire::Packet webReply(int subCommand, const Json& reply)
    {
        return wire::PacketWriter(kWebReply)
            .writeInt(0)
            .writeInt(subCommand)
            .writeInt(0)
            .writeString(toJsonText(reply))
            .packet();
    }

    /// Lets the request time out, and gives it up with Back on the time-out view.
    void giveUp()
    {
        ASSERT_TRUE(driver().until(16'000, kTimeoutView));
        press({"back"});
        EXPECT_FALSE(shows(kTimeoutView));
    }

    /// Back to the hall, where the focus is on the menu again and every arrow leads on from it.
    void leaveForTheHall()
    {
        press({"back"});
        ASSERT_EQ(scene(), "HallScene");
        std::set<int> visited = {g_KeyManager->getCurEntry()};
        EXPECT_NE(g_KeyManager->getCurEntry(), 0);
        for (const std::string_view arrow : {"up", "left", "right", "down", "left", "right", "up"}) {
            press({arrow});
            EXPECT_NE(g_KeyManager->getCurEntry(), 0) << arrow;
            visited.insert(g_KeyManager->getCurEntry());
        }
        EXPECT_GE(visited.size(), 3u) << "the arrows lead nowhere";
        EXPECT_EQ(scene(), "HallScene");
    }

    /// The bytes of a pushed red packet from Bo.
    static std::string redPacket(const Json& pid, const Json& amount, const std::string& tip)
    {
        const Json push = {{"mtype", 10001},
            {"info", {{"tip", {{"hallMsg", tip}}}, {"pNum", amount}, {"fromNick", "Bo"}, {"pid", pid}}}};
        return wire::PacketWriter(0x7850).writeString(toJsonText(push)).bytes();
    }
    /// The bytes of the push that tells of a red packet that somebody handed out.
    static std::string sentRedPacket(const Json& tip)
    {
        const Json push = {{"mtype", 10002}, {"info", {{"tip", tip}}}};
        return wire::PacketWriter(0x7850).writeString(toJsonText(push)).bytes();
    }
    /// From now on, counts the receipts of red packets by their sound.
    void countReceipts()
    {
        driver().application().platform().audio().setObserver(
            [this](const std::string& file) { receipts += file.find("redpacketAnim") != std::string::npos; });
    }

    int receipts = 0;

private:
    std::map<int, Fate> m_fates;
    std::map<int, int> m_replies;
};

TEST_F(FeatureFaults, TheStoreSaysWhenItsListCouldNotBeHadAndEnterAsksAgain)
{
    startInHall();
    tapReplies(PHPCMD::PHP_GET_MALL_INFO, Fate::swallow);
    press({"up", "right", "enter"});
    ASSERT_EQ(scene(), "MarketScene");
    giveUp();
    EXPECT_TRUE(shows(kCouldNotLoad));
    EXPECT_FALSE(shows("Nothing is on sale"));

    expectMissingAfter("enter", PHPCMD::PHP_GET_MALL_INFO, Fate::refuse);
    expectMissingAfter("enter", PHPCMD::PHP_GET_MALL_INFO, Fate::garble);
    tapReplies(PHPCMD::PHP_GET_MALL_INFO, Fate::pass);
    press({"enter"});
    ASSERT_TRUE(driver().until(3000, "Handful of coins"));
    EXPECT_FALSE(shows(kCouldNotLoad));
    leaveForTheHall();
}

TEST_F(FeatureFaults, TheRedPacketsSayWhenTheirListCouldNotBeHadAndEnterAsksAgain)
{
    startInHall();
    tapReplies(PHPCMD::REDPACKET_LIST, Fate::swallow);
    press({"up", "right", "right", "right", "down", "enter"});
    ASSERT_EQ(scene(), "RedPacketSendScene");
    giveUp();
    EXPECT_TRUE(shows(kCouldNotLoad));
    EXPECT_FALSE(shows("Loading the red packets"));

    expectMissingAfter("enter", PHPCMD::REDPACKET_LIST, Fate::refuse);
    tapReplies(PHPCMD::REDPACKET_LIST, Fate::pass);
    press({"enter"});
    ASSERT_TRUE(driver().until(3000, "Jackpot"));
    EXPECT_FALSE(shows(kCouldNotLoad));
    press({"right", "left"});
    EXPECT_NE(g_KeyManager->getCurEntry(), 0);
    leaveForTheHall();
}

TEST_F(FeatureFaults, ARedPacketOfOneCoinForOnePlayerSaysSoInTheSingular)
{
    startInHall();
    practiceServer().setTap([](wire::Packet& packet) {
        if (packet.command != kWebReply)
            return true;
        wire::PacketReader reader(packet);
        reader.readInt();
        if (const int subCommand = reader.readInt(); subCommand == PHPCMD::REDPACKET_LIST.subCommand()) {
            const Json kinds = {{{"hid", 1}, {"name", "Penny"}, {"money", 1}, {"num", 1}},
                {{"hid", 2}, {"name", "Pair"}, {"money", 2}, {"num", 2}},
                {{"hid", 3}, {"name", "Nobody"}, {"money", 100}, {"num", 0}},
                {{"hid", 4}, {"name", "Debt"}, {"money", 100}, {"num", -4}}};
            packet = webReply(subCommand, {{"status", 0}, {"info", {{"list", kinds}}}});
        }
        return true;
    });
    press({"up", "right", "right", "right", "down", "enter"});
    ASSERT_TRUE(driver().until(3000, "Penny"));
    EXPECT_TRUE(shows("1 for 1 player") && shows("2 for 2 players"));
    EXPECT_FALSE(shows("1 players"));
    EXPECT_FALSE(shows("Nobody") || shows("Debt") || shows("for 0 players") || shows("for -4 players"));
    press({"enter"});
    EXPECT_TRUE(shows("Hand out 1 coin to 1 player?"));
    press({"back", "right", "enter"});
    EXPECT_TRUE(shows("Hand out 2 coins to 2 players?"));
    press({"back", "left"});
    EXPECT_NE(g_KeyManager->getCurEntry(), 0);
    leaveForTheHall();
}

TEST_F(FeatureFaults, TheExchangeSaysWhenAPanelsListCouldNotBeHadAndEnterOnItsTabAsksAgain)
{
    startInHall();
    tapReplies(PHPCMD::EXCHANGE_LIST, Fate::swallow);
    press({"up", "right", "right", "down", "enter"});
    ASSERT_EQ(scene(), "ExchangeScene");
    giveUp();
    EXPECT_TRUE(shows(kCouldNotLoad));

    // Another panel, whose list is refused, then unreadable; each says so, and Enter on its tab asks again.
    expectMissingAfter("right", PHPCMD::EXCHANGE_LIST, Fate::refuse);
    expectMissingAfter("enter", PHPCMD::EXCHANGE_LIST, Fate::garble);
    tapReplies(PHPCMD::EXCHANGE_LIST, Fate::pass);
    press({"enter"});
    ASSERT_TRUE(driver().until(3000, "Gold chip"));
    EXPECT_FALSE(shows(kCouldNotLoad));

    // The first panel keeps its line until its tab is entered.
    press({"left"});
    EXPECT_TRUE(shows(kCouldNotLoad));
    press({"enter"});
    ASSERT_TRUE(driver().until(3000, "Card deck"));
    press({"down", "right", "up"});
    leaveForTheHall();
}

TEST_F(FeatureFaults, AListThatComesAgainLeavesTheFocusOnTheCardThatThePlayerChose)
{
    // The first answer comes late, after Enter on the time-out view has asked again; the second follows.
    startInHall();
    std::vector<wire::Packet> held;
    practiceServer().setTap([&](wire::Packet& packet) {
        wire::PacketReader reader(packet);
        reader.readInt();
        if (packet.command != kWebReply || reader.readInt() != PHPCMD::EXCHANGE_LIST.subCommand())
            return true;
        held.push_back(std::exchange(packet, server::packet(server::Reply::Heartbeat).packet()));
        return true;
    });
    press({"up", "right", "right", "down", "enter"});
    ASSERT_EQ(scene(), "ExchangeScene");
    ASSERT_TRUE(driver().until(16'000, kTimeoutView));
    press({"enter"});
    ASSERT_TRUE(driver().until(3000, [&] { return held.size() == 2; }));
    practiceServer().setTap({});
    practiceServer().sendToAll(held[0].bytes());
    ASSERT_TRUE(driver().until(3000, "Card deck"));
    // The place along the row of the card that has the focus; 0 for none.
    const auto place = [] {
        const KeyConfig* card = g_KeyManager->getkeyConfig(g_KeyManager->getCurEntry());
        return card ? card->index : 0;
    };
    press({"down", "right"});
    ASSERT_EQ(place(), 2);

    practiceServer().sendToAll(held[1].bytes());
    driver().wait(500);
    EXPECT_EQ(place(), 2);
    press({"right"});
    EXPECT_EQ(place(), 3);

    // A list that has come empty leaves no card: the focus goes back to the panel's tab, which leads on.
    const Json none = {{"status", 0}, {"info", {{"goods", Json::array()}, {"ptype", 15}}}};
    practiceServer().sendToAll(webReply(PHPCMD::EXCHANGE_LIST.subCommand(), none).bytes());
    driver().wait(500);
    EXPECT_FALSE(shows("Card deck"));
    press({"right"});
    EXPECT_TRUE(driver().until(3000, "Gold chip"));
    leaveForTheHall();
}

TEST_F(FeatureFaults, AnAvatarThatTheProgramLacksShowsAsTheDefaultOneOnEveryScreen)
{
    startInHall();
    const Json user = {{"status", 0}, {"info", {{"icon", 1000999}}}};
    practiceServer().sendToAll(webReply(PHPCMD::PHP_GET_USERINFO.subCommand(), user).bytes());
    ASSERT_TRUE(driver().until(1000, [] { return g_UserInfo->icon == 1000999; }));
    for (const std::string_view target : {"store", "exchange", "redpacket"}) {
        inApp([&] { events().dispatch(NativeCMD::kOnActivityEvent, Json{{"target", target}}); });
        driver().wait(1000);
        EXPECT_EQ(driver().stats().missingAssets, 0) << target;
        press({"back"});
    }
}

TEST_F(FeatureFaults, ThePayScreenSaysWhenItsCodeCouldNotBeHadOrIsNoPicture)
{
    const TempFolder folder;
    platform::Bitmap code(64, 64);
    for (int y = 0; y < code.height; ++y) {
        for (int x = 0; x < code.width; ++x)
            code.at(x, y) =
                ((x / 8 + y / 8) % 2 != 0) ? platform::Pixel{.a = 255} : platform::Pixel{255, 255, 255, 255};
    }
    ASSERT_TRUE(code.savePng(folder.path() / "code.png"));
    const std::string png = platform::readFile(folder.path() / "code.png").value();
    ASSERT_GT(png.size(), 100u);

    HttpPeer pictures;
    pictures.reply("/page.png", {.body = "<!DOCTYPE html><html><body>Sign in first</body></html>"});
    pictures.reply("/empty.png", {.body = ""});
    pictures.reply("/cut.png", {.body = png.substr(0, 100)});
    pictures.reply("/code.png", {.body = png});
    std::string path;
    startInHall();
    rewriteReplies([&](int subCommand) -> std::optional<Json> {
        if (subCommand != PHPCMD::PHP_GETMENDRAQRCODE.subCommand())
            return std::nullopt;
        return Json{{"status", 0}, {"info", {{"url", pictures.url(path)}}}};
    });
    press({"up", "right", "enter"});
    ASSERT_TRUE(driver().until(3000, "Handful of coins"));
    for (const auto& [served, loads] : {std::pair{"/gone.png", false}, {"/page.png", false},
             {"/empty.png", false}, {"/cut.png", false}, {"/code.png", true}}) {
        SCOPED_TRACE(served);
        path = served;
        press({"enter"});
        ASSERT_EQ(scene(), "PayScene");
        ASSERT_TRUE(driver().until(
            5000, [&] { return shows("payment code could not be loaded") || shows("Scan the code"); }));
        driver().wait(300);
        EXPECT_EQ(shows("Scan the code"), loads);
        EXPECT_EQ(shows("payment code could not be loaded"), !loads);
        EXPECT_EQ(driver().stats().missingAssets, 0);
        press({"back"});
        EXPECT_EQ(scene(), "MarketScene");
    }
    EXPECT_EQ(pictures.requests().size(), 5u);
    leaveForTheHall();
}

TEST_F(FeatureFaults, TheBuyOfferAndItsOrderSpeakEnglishAndShowNoFigureThatIsNoPrice)
{
    startInHall();
    Json offer = {{"item_val", "coins"}, {"item_id", 12}, {"item_price", 1e300}, {"item_number", 60000},
        {"pmodes", "[352]"}};
    practiceServer().setTap([&](wire::Packet& packet) {
        if (packet.command != kWebReply)
            return true;
        wire::PacketReader reader(packet);
        reader.readInt();
        const int subCommand = reader.readInt();
        if (subCommand == PHPCMD::PHP_GUIDE_GOOD.subCommand())
            packet = webReply(subCommand, {{"status", 0}, {"info", {{"data", offer}}}});
        else if (subCommand == PHPCMD::PHP_CREATE_PAY_ORDER.subCommand())
            packet = server::packet(server::Reply::Heartbeat).packet();
        return true;
    });
    const auto askForTheOffer = [&] {
        inApp([] { g_GlobalManager->loadGame(ModleConfig::Texas)->offerCoins(1, 1'000'000'000); });
        ASSERT_TRUE(driver().until(3000, "Not enough coins"));
        driver().wait(300);
        EXPECT_THAT(withCjk(driver().texts()), testing::IsEmpty());
        EXPECT_TRUE(shows("Lower tables"));
        EXPECT_THAT(wordsOf(driver().texts()), testing::HasSubstr("Buy 60,000 coins now"));
    };
    askForTheOffer();
    EXPECT_FALSE(shows("1e+300") || shows("¥") || shows("￥"));
    press({"back"});

    // Its order waits behind the loading view, which says so in English too.
    offer["item_price"] = 6;
    askForTheOffer();
    EXPECT_TRUE(shows("¥6"));
    press({"right", "enter"});
    ASSERT_TRUE(driver().until(2000, "Loading..."));
    EXPECT_FALSE(shows("……"));
    EXPECT_THAT(withCjk(driver().texts()), testing::IsEmpty());
    giveUp();
    EXPECT_EQ(driver().stats().errors, 0);
}

TEST_F(FeatureFaults, APayModeThatThisHostLacksOrThatIsUnknownSaysSo)
{
    std::string mode;
    startInHall();
    rewriteReplies([&](int subCommand) -> std::optional<Json> {
        if (subCommand == PHPCMD::PHP_GET_MALL_INFO.subCommand()) {
            const Json pack = {{"gid", 11}, {"name", "Pouch"}, {"price", 5}, {"pmodes", {612}}};
            return Json{{"status", 0}, {"info", {{"goods", {pack}}}}};
        }
        if (subCommand == PHPCMD::PHP_CREATE_PAY_ORDER.subCommand())
            return Json{{"status", 0}, {"info", {{"pay_ct", {{"PMODE", mode}}}}}};
        return std::nullopt;
    });
    press({"up", "right", "enter"});
    ASSERT_TRUE(driver().until(3000, "Pouch"));
    // One that the table knows and this host does not have, and one that the table does not know.
    for (const std::string_view payMode : {"612", "999"}) {
        SCOPED_TRACE(payMode);
        mode = payMode;
        driver().wait(4000);
        ASSERT_FALSE(shows("not available here"));
        press({"enter"});
        EXPECT_TRUE(driver().until(3000, "This way of paying is not available here."));
        EXPECT_EQ(scene(), "MarketScene");
    }
    leaveForTheHall();
}

TEST_F(FeatureFaults, ABalanceIsMadeWholeAndOneThatIsNoneChangesNothingAndIsNeverToasted)
{
    // One table for the user's data, which the exchange asks for when it opens, and for the payment push.
    const Json spoilt[] = {
        1e300, 9.3e18, "9223372036854775808", "abc", "", true, Json::array({5}), -5, "-1", -0.6};
    startInHall();
    ASSERT_EQ(g_UserInfo->money, 10'000);
    const auto payment = [&](const Json& coins, const Json& gold) {
        const Json data = {{"cur_money", coins}, {"gold", gold}};
        practiceServer().sendToAll(
            wire::PacketWriter(0x7052).writeShort(4).writeString(toJsonText(data)).bytes());
        driver().wait(800);
    };
    Json balances;
    int answered = 0;
    rewriteReplies([&](int subCommand) -> std::optional<Json> {
        if (subCommand != PHPCMD::PHP_GET_USERINFO.subCommand())
            return std::nullopt;
        ++answered;
        return Json{{"status", 0}, {"info", balances}};
    });
    const auto openExchange = [&] {
        const int before = answered;
        inApp([] { events().dispatch(NativeCMD::kOnActivityEvent, Json{{"target", "exchange"}}); });
        ASSERT_EQ(scene(), "ExchangeScene");
        ASSERT_TRUE(driver().until(3000, [&] { return answered > before; }));
        driver().wait(300);
    };
    for (const Json& value : spoilt) {
        SCOPED_TRACE(value.dump());
        balances = {{"money", value}, {"diamond", value}, {"feecard", value}};
        openExchange();
        EXPECT_EQ(g_UserInfo->money, 10'000);
        EXPECT_EQ(g_UserInfo->diamond, 0);
        EXPECT_EQ(g_UserInfo->feecard, 0);
        EXPECT_TRUE(shows("10,000"));
        press({"back"});
        ASSERT_EQ(scene(), "HallScene");

        payment(value, value);
        EXPECT_EQ(g_UserInfo->money, 10'000);
        EXPECT_FALSE(shows("Pay success"));
    }
    // A purchase of nothing is none.
    for (const Json& gold : {Json(0), Json("0"), Json(-5), Json(0.4), Json(0.49999999999999994)}) {
        SCOPED_TRACE(gold.dump());
        payment(10'000, gold);
        EXPECT_FALSE(shows("Pay success"));
    }

    // Numbers and numeric texts are made whole, rounded half up, each figure on its own.
    const std::pair<Json, int64_t> whole[] = {{"12.5", 13}, {12.5, 13}, {1000.0, 1000}, {"1000.00", 1000},
        {" 12345 ", 12'345}, {"9223372036854775807", 9'223'372'036'854'775'807}, {0, 0},
        {0.49999999999999994, 0}, {4503599627370497.0, 4'503'599'627'370'497}};
    for (const auto& [value, expected] : whole) {
        SCOPED_TRACE(value.dump());
        balances = {{"money", value}, {"diamond", value}, {"feecard", "x"}};
        openExchange();
        EXPECT_EQ(g_UserInfo->money, expected);
        EXPECT_EQ(g_UserInfo->diamond, expected);
        EXPECT_EQ(g_UserInfo->feecard, 0);
        press({"back"});
        ASSERT_EQ(scene(), "HallScene");
    }
    balances = {{"money", "12345"}};
    openExchange();
    EXPECT_TRUE(shows("12,345"));
    press({"back"});
    payment(20'000.4, 2.5);
    EXPECT_EQ(g_UserInfo->money, 20'000);
    EXPECT_TRUE(shows("3 chips,Congratulation! Pay success."));
    payment("abc", "7655");
    EXPECT_EQ(g_UserInfo->money, 20'000);
    EXPECT_TRUE(shows("7655 chips,Congratulation! Pay success."));
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(FeatureFaults, TheCoinsLeftAfterARedPacketIsSentAreReadAsAnyBalance)
{
    startInHall();
    Json left;
    rewriteReplies([&](int subCommand) -> std::optional<Json> {
        if (subCommand != PHPCMD::REDPACKET_SEND.subCommand())
            return std::nullopt;
        return Json{{"status", 0}, {"info", {{"money", left}}}};
    });
    press({"up", "right", "right", "right", "down", "enter"});
    ASSERT_EQ(scene(), "RedPacketSendScene");
    ASSERT_TRUE(driver().until(1000, "Jackpot"));
    // Numbers and numeric texts are made whole; what is no balance leaves the coins as they were.
    const std::pair<Json, int64_t> cases[] = {
        {"9000", 9000}, {8499.5, 8500}, {"8000.0", 8000}, {"abc", 8000}, {-5, 8000}, {"-5", 8000}};
    for (const auto& [value, coins] : cases) {
        SCOPED_TRACE(value.dump());
        left = value;
        press({"enter"});
        ASSERT_EQ(dialog(), "TVActionDialog");
        press({"enter"});
        ASSERT_TRUE(driver().until(1000, "Your red packet is on its way!"));
        EXPECT_EQ(g_UserInfo->money, coins);
        driver().wait(4000);
    }
}

TEST_F(FeatureFaults, AFloodOfPaymentsIsToldOnceForItsLastPurchase)
{
    startInHall();
    int refreshes = 0;
    inApp([&] {
        events().registerListener(
            g_Event->HallEvent.REFRESHUI, create<Node>(), [&](const HallRefresh&) { ++refreshes; });
    });
    const size_t timers = scheduler().timerCount();
    constexpr int kFlood = 30'000;
    std::string flood;
    for (int i = 1; i <= kFlood; ++i) {
        const Json data = {{"cur_money", 10'000 + i}, {"gold", i}};
        flood += wire::PacketWriter(0x7052).writeShort(4).writeString(toJsonText(data)).bytes();
    }
    practiceServer().sendToAll(flood);
    ASSERT_TRUE(driver().until(10'000, [&] { return g_UserInfo->money == 10'000 + kFlood; }));
    // What waits to be told is one refresh and one toast, whatever the number of payments.
    EXPECT_LE(scheduler().timerCount(), timers + 1);
    ASSERT_TRUE(driver().until(1000, "30000 chips,Congratulation! Pay success."));
    driver().wait(1000);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(shows("40,000"));

    // A payment after the burst has been told is told in its turn.
    practiceServer().sendToAll(wire::PacketWriter(0x7052)
                                   .writeShort(4)
                                   .writeString(toJsonText({{"cur_money", 45'000}, {"gold", 5000}}))
                                   .bytes());
    ASSERT_TRUE(driver().until(1000, "5000 chips,Congratulation! Pay success."));
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(FeatureFaults, ARedPacketChangesWhatItsKindNamesAndOnlyCoinsPlayTheReceipt)
{
    startInHall();
    countReceipts();
    const int64_t coins = g_UserInfo->money;
    const auto push = [&](const Json& pid, const Json& amount) {
        practiceServer().sendToAll(redPacket(pid, amount, "A gift for you"));
    };
    push(15, 50);
    push("0", "7");
    ASSERT_TRUE(driver().until(1000, "A gift for you"));
    driver().wait(500);
    EXPECT_EQ(g_UserInfo->money, coins);
    EXPECT_EQ(g_UserInfo->feecard, 50);
    EXPECT_EQ(g_UserInfo->diamond, 7);
    EXPECT_FALSE(shows("+50"));
    EXPECT_EQ(receipts, 0);

    // Amounts that are no coins, or round to none, and kinds that are no whole numbers change nothing.
    for (const auto& [pid, amount] : {std::pair<Json, Json>{1, "1e300"}, {1, 0.4}, {1, -5}, {1, "-0.6"},
             {"coins", 5}, {Json(), 5}, {99, 5}, {1.0e12, 5}}) {
        push(pid, amount);
    }
    driver().wait(1000);
    EXPECT_EQ(g_UserInfo->money, coins);
    EXPECT_EQ(receipts, 0);

    // An amount is made whole, rounded half up.
    push("1", "49.5");
    push(1, 2.5);
    ASSERT_TRUE(driver().until(1000, "+53"));
    EXPECT_EQ(g_UserInfo->money, coins + 53);
    EXPECT_EQ(receipts, 1);
    driver().wait(5000);
    EXPECT_EQ(scene(), "HallScene");
    EXPECT_NE(g_KeyManager->getCurEntry(), 0);
}

TEST_F(FeatureFaults, RedPacketsThatComeTogetherShowWhatTheyHoldInAll)
{
    startInHall();
    countReceipts();
    const int64_t coins = g_UserInfo->money;
    const auto from = [](const char* nick, int amount) {
        const Json push = {{"mtype", 10001},
            {"info", {{"tip", {{"hallMsg", "A gift"}}}, {"pNum", amount}, {"fromNick", nick}, {"pid", 1}}}};
        return wire::PacketWriter(0x7850).writeString(toJsonText(push)).bytes();
    };
    practiceServer().sendToAll(from("Al", 100) + from("Bo", 200) + from("Cy", 300));
    ASSERT_TRUE(driver().until(2000, "+600"));
    EXPECT_TRUE(shows("From 3 players"));
    EXPECT_FALSE(shows("+300") || shows("From Cy"));
    EXPECT_EQ(g_UserInfo->money, coins + 600);
    EXPECT_EQ(receipts, 1);
    driver().wait(5000);
    EXPECT_EQ(scene(), "HallScene");
    EXPECT_NE(g_KeyManager->getCurEntry(), 0);

    // Senders whose names begin alike are told apart; one who sends twice is one sender.
    const struct {
        const char* first;
        const char* second;
        const char* told;
    } pairs[] = {
        {"Alexander", "Alexandra", "From 2 players"},
        {"Alexander", "Alexander", "From Alex..."},
    };
    for (const auto& [first, second, told] : pairs) {
        SCOPED_TRACE(told);
        practiceServer().sendToAll(from(first, 10) + from(second, 20));
        ASSERT_TRUE(driver().until(2000, "+30"));
        EXPECT_TRUE(shows(told));
        driver().wait(5000);
    }
    EXPECT_EQ(receipts, 3);
}

TEST_F(FeatureFaults, AFloodOfRedPacketsPlaysOneReceiptAndQueuesAFewBanners)
{
    startInHall();
    countReceipts();
    const int64_t coins = g_UserInfo->money;
    constexpr int kFlood = 2000;
    std::string flood;
    for (int i = 0; i < kFlood; ++i)
        flood += redPacket(1, 1, fmt::format("Gift {}", i));
    practiceServer().sendToAll(flood);
    ASSERT_TRUE(driver().until(2000, [&] { return g_UserInfo->money == coins + kFlood; }));
    driver().wait(200);
    EXPECT_EQ(receipts, 1);
    EXPECT_TRUE(shows("Gift 0"));

    // A few banners wait behind the first, the last of the flood among them, and then the banner goes; the
    // receivers panel alone still tells the last one.
    const auto told = [&](std::string_view text) {
        return std::ranges::count_if(driver().texts(), [&](const auto& shown) { return shown.text == text; });
    };
    EXPECT_TRUE(driver().until(2 * 60'000, [&] { return told("Gift 1999") == 2; }));
    EXPECT_TRUE(driver().until(10'000, [&] { return told("Gift 1999") == 1; }));
    EXPECT_FALSE(shows("Gift 1997"));
    EXPECT_EQ(scene(), "HallScene");
    press({"down", "up"});
    EXPECT_NE(g_KeyManager->getCurEntry(), 0);
}

TEST_F(FeatureFaults, TheReceiversPanelTellsTheLatestRedPacketsOutsideTheRoomsAndMenuHandsOneOut)
{
    constexpr std::string_view kSendHint = "Press MENU to send a red packet";
    startInHall();
    EXPECT_TRUE(shows("No red packets yet.") && shows(kSendHint));

    // The newest two are told; a tip that is no text, or has no hall line, tells nothing.
    practiceServer().sendToAll(sentRedPacket({{"hallMsg", "Al handed out 5,000 coins"}}));
    practiceServer().sendToAll(redPacket(1, 50, "Bo gave you 50 coins"));
    practiceServer().sendToAll(sentRedPacket({{"roomMsg", "Only for rooms"}}));
    practiceServer().sendToAll(sentRedPacket("garbled"));
    practiceServer().sendToAll(sentRedPacket({{"hallMsg", Json::array({"x"})}}));
    ASSERT_TRUE(
        driver().until(3000, [&] { return shows("Bo gave you 50 coins") && !shows("No red packets"); }));
    driver().wait(6000);
    EXPECT_TRUE(shows("Al handed out 5,000 coins"));
    practiceServer().sendToAll(sentRedPacket({{"hallMsg", "Cy handed out 1,000 coins"}}));
    ASSERT_TRUE(driver().until(3000, "Cy handed out"));
    driver().wait(7000);
    EXPECT_TRUE(shows("Cy handed out") && shows("Bo gave you"));
    EXPECT_FALSE(shows("Al handed out") || shows("Only for rooms"));
    // A line far longer than a row is cut.
    practiceServer().sendToAll(sentRedPacket({{"hallMsg", std::string(200'000, 'W')}}));
    ASSERT_TRUE(driver().until(3000, "WWWWWW"));
    driver().wait(7000);
    EXPECT_TRUE(shows("WWWWWW") && shows("Cy handed out"));
    EXPECT_FALSE(shows("Bo gave you"));

    // Menu opens the sending, which hides the panel; back in the hall it shows again and the arrows lead on.
    press({"menu"});
    ASSERT_EQ(scene(), "RedPacketSendScene");
    EXPECT_FALSE(shows(kSendHint));
    ASSERT_TRUE(driver().until(3000, "Jackpot"));
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kRedPacket1);
    leaveForTheHall();
    EXPECT_TRUE(shows(kSendHint) && shows("Cy handed out"));

    // Over a dialog Menu is the dialog's.
    press({"up", "down", "enter"});
    ASSERT_EQ(dialog(), "FeedBackDialog");
    press({"menu"});
    EXPECT_EQ(dialog(), "FeedBackDialog");
    EXPECT_EQ(scene(), "HallScene");
    press({"enter"});
    EXPECT_EQ(dialog(), "");

    // The lobby shows it too; a game room hides it, and there Menu is the room's.
    for (int step = 0; step < 6 && g_KeyManager->getCurEntry() != HallKeys::kQuickStart; ++step)
        press({"down"});
    ASSERT_EQ(g_KeyManager->getCurEntry(), HallKeys::kQuickStart);
    press({"right", "enter"});
    ASSERT_EQ(scene(), "TexasMainEnScene");
    EXPECT_TRUE(shows(kSendHint));
    press({"enter"});
    ASSERT_TRUE(driver().until(5000, [&] { return scene() == "TexasRoomScene"; }));
    EXPECT_FALSE(shows(kSendHint) || shows("Cy handed out"));
    press({"menu"});
    EXPECT_EQ(scene(), "TexasRoomScene");
}

} // namespace
} // namespace gamehall
