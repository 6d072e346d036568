// The exchange, with the test as its server: its panels, goods, phone dialog, redeem codes and records.
#include "Rivulon/TVHandler/KeyManager.h"
#include "config/KeysConfig.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/exchange/ExchangeScene.h"
#include "hall/exchange/PhoneInputDialog.h"
#include "hall/gameData/DataManager.h"
#include "platform/Platform.h"
#include "platform/input/ImeEditor.h"
#include "support/HallSceneFixture.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

class Exchange : public HallSceneFixture {
protected:
    Exchange() { enterHall(); }

    void openExchange(std::string name)
    {
        inApp([&] { g_Director->runWithScene(Scenes::ExchangeScene, {.name = name}); });
        advance(kFadeInMs);
    }
    void pressAndWait(int key)
    {
        press(key);
        advance(kFadeInMs);
    }
    /// Types into the input method that a field has opened, in place of what it holds, and accepts.
    void type(const std::string& text)
    {
        ASSERT_TRUE(services().ime().isOpen());
        inApp([&] {
            while (!services().ime().text().empty())
                services().ime().handle(platform::KeyInput{platform::kDesktopBackspace});
            services().ime().handle(platform::TextInput{text});
            services().ime().handle(platform::KeyInput{platform::kDesktopEnter});
        });
    }
    void leave()
    {
        while (!dialog().empty())
            pressAndWait(kBackKey);
        pressAndWait(kBackKey);
        ASSERT_EQ(scene(), "HallScene");
    }

    static Json offer(int id, std::string name, int cost, int ptype, int phone = 0)
    {
        return {{"id", id}, {"name", std::move(name)}, {"cost", cost}, {"ptype", ptype}, {"phone", phone}};
    }
};

TEST_F(Exchange, OpensOnTheNamedPanelAndAsksOnlyWhatThatPanelShows)
{
    struct Case {
        std::string name;
        std::optional<int> listed;
        bool records;
        std::string shown;
    };
    const Case cases[] = {
        {"exchangePhoneTicket", 15, false, "Tickets"},
        {"", 15, false, "Tickets"},
        {"../../etc", 15, false, "Tickets"},
        {"diamondExchange", 0, false, "Diamonds"},
        {"exchangeNum", std::nullopt, false, "Enter the code"},
        {"exchangeRecord", std::nullopt, true, "My exchanges"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        openExchange(test.name);
        EXPECT_TRUE(shows(test.shown));
        auto requests = allWebRequests();
        EXPECT_EQ(requests[PHPCMD::PHP_GET_USERINFO.subCommand()].size(), 1u);
        EXPECT_EQ(requests[PHPCMD::EXCHANGE_RECORD.subCommand()].size(), test.records ? 1u : 0u);
        const std::vector<Json>& lists = requests[PHPCMD::EXCHANGE_LIST.subCommand()];
        EXPECT_EQ(lists.size(), test.listed ? 1u : 0u);
        if (test.listed && !lists.empty())
            EXPECT_EQ(lists[0]["ptype"], *test.listed);
        leave();
    }
}

TEST_F(Exchange, SendsPhoneCreditToTheNumberTypedInItsDialog)
{
    openExchange("exchangePhoneTicket");
    // The list's own loading text, in the edition's language.
    advance(2000);
    EXPECT_TRUE(shows("Loading the goods..."));
    answer(PHPCMD::EXCHANGE_LIST,
        {{"ptype", 15}, {"goods", {offer(5, "Coins", 1, 15), offer(6, "Phone credit", 50, 15, 1)}}});
    EXPECT_TRUE(shows("Coins") && shows("Sent to your phone"));

    // An item without a number goes at once, and its success brings fresh balances.
    pressAndWait(kDownKey);
    pressAndWait(kEnterKey);
    const std::vector<Json> plain = webRequests(PHPCMD::EXCHANGE_CONVERT);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]["id"], 5);
    EXPECT_FALSE(plain[0].contains("phone"));
    answer(PHPCMD::EXCHANGE_CONVERT, {{"goods", offer(5, "Coins, 2 left", 12, 15)}});
    advance(kFadeInMs);
    // A count of one reads in the singular.
    EXPECT_TRUE(shows("You got Coins for 1 ticket."));
    EXPECT_EQ(webRequests(PHPCMD::PHP_GET_USERINFO).size(), 1u);
    answer(PHPCMD::PHP_GET_USERINFO, {{"money", 4321}, {"feecard", 37}, {"diamond", 6}});
    EXPECT_TRUE(shows("4,321") && shows("37"));

    // The item that the server changed shows its new data in place, and keeps the focus.
    EXPECT_TRUE(shows("Coins, 2 left") && shows("12"));
    pressAndWait(kEnterKey);
    ASSERT_EQ(webRequests(PHPCMD::EXCHANGE_CONVERT).size(), 1u);
    answer(PHPCMD::EXCHANGE_CONVERT, Json::object());

    // Phone credit asks for the number first, and takes digits only.
    pressAndWait(kRightKey);
    pressAndWait(kEnterKey);
    ASSERT_EQ(dialog(), "PhoneInputDialog");
    pressAndWait(kEnterKey);
    type("12ab");
    pressAndWait(kDownKey);
    pressAndWait(kEnterKey);
    EXPECT_TRUE(shows("digits only"));
    EXPECT_TRUE(webRequests(PHPCMD::EXCHANGE_CONVERT).empty());
    pressAndWait(kUpKey);
    pressAndWait(kEnterKey);
    type("+8613800138000");
    pressAndWait(kDownKey);
    pressAndWait(kEnterKey);
    EXPECT_EQ(dialog(), "");
    const std::vector<Json> converts = webRequests(PHPCMD::EXCHANGE_CONVERT);
    ASSERT_EQ(converts.size(), 1u);
    EXPECT_EQ(converts[0]["id"], 6);
    EXPECT_EQ(converts[0]["phone"], "+8613800138000");

    // The number is kept for the next time, and Back leaves the dialog without sending anything.
    answer(PHPCMD::EXCHANGE_CONVERT, {{"msg", "On its way."}});
    pressAndWait(kEnterKey);
    ASSERT_EQ(dialog(), "PhoneInputDialog");
    EXPECT_TRUE(shows("+8613800138000"));
    pressAndWait(kBackKey);
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(scene(), "ExchangeScene");
    EXPECT_TRUE(webRequests(PHPCMD::EXCHANGE_CONVERT).empty());
    leave();
}

TEST_F(Exchange, AnExchangesLateReplyChangesTheGoodsOfThePanelThatAskedWhicheverPanelIsShown)
{
    openExchange("exchangePhoneTicket");
    answer(PHPCMD::EXCHANGE_LIST, {{"ptype", 15}, {"goods", {offer(5, "Coins", 10, 15)}}});
    pressAndWait(kDownKey);
    pressAndWait(kEnterKey);
    ASSERT_EQ(webRequests(PHPCMD::EXCHANGE_CONVERT).size(), 1u);

    // The user has moved on to the redeem code, then to the records, before the server answers.
    for (const int key : {kUpKey, kRightKey, kRightKey})
        pressAndWait(key);
    answer(PHPCMD::EXCHANGE_CONVERT, {{"goods", offer(5, "Coins, 2 left", 12, 15)}});
    pressAndWait(kRightKey);
    answer(PHPCMD::EXCHANGE_RECORD, {{"records", Json::array()}});
    // Nobody asked for this one: it changes nothing.
    answer(PHPCMD::EXCHANGE_CONVERT, {{"goods", offer(5, "Coins, none left", 13, 15)}});
    for (const int key : {kLeftKey, kLeftKey, kLeftKey})
        pressAndWait(key);
    EXPECT_TRUE(shows("Coins, 2 left"));
    EXPECT_FALSE(shows("none left"));
    leave();
}

TEST_F(Exchange, SendsARedeemCodeExactlyAsTyped)
{
    openExchange("exchangeNum");
    pressAndWait(kDownKey);
    pressAndWait(kRightKey);
    pressAndWait(kEnterKey);
    EXPECT_TRUE(shows("enter a redeem code first"));
    EXPECT_TRUE(webRequests(PHPCMD::EXCHANGE_UseCode).empty());

    const std::string code = "A1'; rm -rf / ../x %s";
    pressAndWait(kLeftKey);
    pressAndWait(kEnterKey);
    type(code);
    pressAndWait(kRightKey);
    pressAndWait(kEnterKey);
    const std::vector<Json> redeemed = webRequests(PHPCMD::EXCHANGE_UseCode);
    ASSERT_EQ(redeemed.size(), 1u);
    EXPECT_EQ(redeemed[0]["code"], code);

    receiveWebReply(PHPCMD::EXCHANGE_UseCode, {{"status", 1}, {"msg", "Not a valid code."}});
    advance(kFadeInMs);
    EXPECT_TRUE(shows("Not a valid code."));

    // Up goes back to the tabs, from where Left and Right change panels.
    pressAndWait(kUpKey);
    pressAndWait(kRightKey);
    EXPECT_EQ(webRequests(PHPCMD::EXCHANGE_RECORD).size(), 1u);
    leave();
}

TEST_F(Exchange, ShowsWhatIsSoundOfAnyListAndTurnsRecordPages)
{
    Json many = Json::array();
    for (int i = 1; i <= 3000; ++i)
        many.push_back(offer(i, fmt::format("Item {}", i), i, 0));
    const std::string longName(5000, 'M');
    const std::tuple<Json, std::string, bool> lists[] = {
        {Json::array({1, 2}), "could not be loaded", false},
        {{{"ptype", 7}, {"goods", Json::array({offer(1, "Odd", 1, 7)})}}, "could not be loaded", false},
        {{{"goods", {{{"id", "1"}, {"name", {1}}}, nullptr, offer(-1, "Bad", 1, 0)}}},
            "Nothing can be exchanged", false},
        {{{"goods",
             {{{"id", int64_t{1} << 40 | 7}, {"name", "Big id"}, {"cost", 1}},
                 {{"id", 3}, {"name", "Dear"}, {"cost", 1e300}},
                 {{"id", 4}, {"name", "Text"}, {"cost", "1e300"}}}}},
            "Nothing can be exchanged", false},
        {{{"ptype", "0"}, {"goods", {offer(1, longName, 1, 99), offer(2, "{}{0}%n", -5, 0)}}}, "MMM", true},
        {{{"goods", many}}, "Item 1", true},
    };
    for (const auto& [info, text, hasGoods] : lists) {
        SCOPED_TRACE(info.dump().substr(0, 80));
        openExchange("diamondExchange");
        answer(PHPCMD::EXCHANGE_LIST, info);
        EXPECT_TRUE(shows(text));
        pressAndWait(kDownKey);
        // Sideways on the tabs would ask for another panel, which nobody answers here.
        if (hasGoods) {
            for (int key : {kLeftKey, kLeftKey, kRightKey})
                pressAndWait(key);
        }
        pressAndWait(kUpKey);
        leave();
    }

    sent();
    openExchange("exchangeRecord");
    ASSERT_EQ(webRequests(PHPCMD::EXCHANGE_RECORD).size(), 1u);
    Json records = Json::array({"junk", nullptr});
    for (int i = 1; i <= 40; ++i)
        records.push_back(
            {{"time", "2026-12-01"}, {"name", fmt::format("Record {}", i)}, {"cost", 5}, {"ptype", 15}});
    answer(PHPCMD::EXCHANGE_RECORD, {{"records", records}, {"page", 9}, {"pages", 3}});
    EXPECT_TRUE(shows("Record 6") && shows("Page 3 of 3"));
    EXPECT_FALSE(shows("Record 7"));
    EXPECT_TRUE(g_KeyManager->checkEntery(HallKeys::kExchangeRecords));
    pressAndWait(kDownKey);
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kExchangeRecords);
    pressAndWait(kRightKey);
    EXPECT_TRUE(webRequests(PHPCMD::EXCHANGE_RECORD).empty()) << "no page after the last";
    pressAndWait(kLeftKey);
    const std::vector<Json> asked = webRequests(PHPCMD::EXCHANGE_RECORD);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["page"], 2);
    answer(PHPCMD::EXCHANGE_RECORD, {{"records", Json::array()}, {"page", 1}});
    EXPECT_TRUE(shows("not exchanged anything"));
    // Rows that come after the empty answer take the words away.
    answer(PHPCMD::EXCHANGE_RECORD, {{"records", records}, {"page", 1}, {"pages", 1}});
    EXPECT_TRUE(shows("Record 1"));
    EXPECT_FALSE(shows("not exchanged anything"));
    leave();
}

TEST_F(Exchange, TheRecordsSayTheirStatusInWordsUnderAHeadingAndAnEmptyLaterPageKeepsThePageBar)
{
    openExchange("exchangeRecord");
    ASSERT_EQ(webRequests(PHPCMD::EXCHANGE_RECORD).size(), 1u);
    const auto record = [](std::string name, Json status) {
        return Json{{"time", "2026-12-01"}, {"name", std::move(name)}, {"cost", 5}, {"ptype", 15},
            {"status", std::move(status)}};
    };
    const std::pair<Json, std::string> statuses[] = {{0, "Under way"}, {"1", "Done"}, {2, "Failed"},
        {7, "Unknown"}, {"Sent by post", "Sent by post"}, {2.5, ""}};
    Json records = Json::array();
    for (size_t i = 0; i < std::size(statuses); ++i)
        records.push_back(record(fmt::format("Record {}", i), statuses[i].first));
    answer(PHPCMD::EXCHANGE_RECORD, {{"records", records}, {"page", 1}, {"pages", 3}});
    for (const char* heading : {"Time", "Item", "Cost", "Status"})
        EXPECT_TRUE(shows(heading)) << heading;
    const std::vector<std::string> shown = texts();
    for (const auto& [status, words] : statuses) {
        if (!words.empty())
            EXPECT_TRUE(shows(words)) << words;
    }
    // The purse shows its own 0s.
    for (const char* digit : {"1", "2", "7", "2.5"})
        EXPECT_EQ(std::ranges::count(shown, digit), 0) << digit;

    // The next page comes back empty: it says so, and the bar still leads back.
    pressAndWait(kDownKey);
    ASSERT_EQ(g_KeyManager->getCurEntry(), HallKeys::kExchangeRecords);
    pressAndWait(kRightKey);
    ASSERT_EQ(webRequests(PHPCMD::EXCHANGE_RECORD).at(0)["page"], 2);
    answer(PHPCMD::EXCHANGE_RECORD, {{"records", Json::array()}, {"page", 2}, {"pages", 3}});
    EXPECT_TRUE(shows("Page 2 of 3") && shows("Nothing more on this page."));
    EXPECT_FALSE(shows("Status") || shows("not exchanged anything"));
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kExchangeRecords);
    // From the tabs too, Down leads to the bar.
    pressAndWait(kUpKey);
    pressAndWait(kDownKey);
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kExchangeRecords);
    pressAndWait(kLeftKey);
    ASSERT_EQ(webRequests(PHPCMD::EXCHANGE_RECORD).at(0)["page"], 1);
    answer(PHPCMD::EXCHANGE_RECORD, {{"records", records}, {"page", 1}, {"pages", 3}});
    EXPECT_TRUE(shows("Record 0") && shows("Page 1 of 3") && shows("Status"));
    EXPECT_FALSE(shows("Nothing more on this page."));
    leave();
}

} // namespace
} // namespace gamehall
