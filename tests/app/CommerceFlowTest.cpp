// The store and the exchange as a player meets them: from the hall's menus and the activity centre's jumps,
// through the driver and against the practice server, which takes no payments and holds no tickets.
#include "VeskEngine/core/EventDispatcher.h"
#include "hall/common/native/NativeCMD.h"
#include "platform/Platform.h"
#include "platform/input/ImeEditor.h"
#include "support/PlayerFixture.h"

namespace gamehall {
namespace {

class CommerceFlow : public PlayerFixture {
protected:
    void jump(Json request)
    {
        inApp([&] { events().dispatch(NativeCMD::kOnActivityEvent, request); });
        driver().wait(300);
    }
    void type(const std::string& text)
    {
        inApp([&] {
            platform::ImeEditor& ime = driver().application().platform().ime();
            ASSERT_TRUE(ime.isOpen());
            ime.handle(platform::TextInput{text});
            ime.handle(platform::KeyInput{platform::kDesktopEnter});
        });
    }
};

TEST_F(CommerceFlow, TheStoreListsItsPacksAndSaysThatNothingCanBePaidHere)
{
    startInHall();
    press({"up", "right", "enter"});
    ASSERT_EQ(scene(), "MarketScene");
    ASSERT_TRUE(driver().until(3000, "Handful of coins"));
    // The card, the pay screen and the purse show their amounts as the toolbar does.
    EXPECT_TRUE(shows("Chest of coins") && shows("¥30"));
    EXPECT_TRUE(shows("10,000"));
    EXPECT_FALSE(shows("10k"));

    // Every pack is paid by its QR code, which this server does not make.
    press({"right", "enter"});
    EXPECT_EQ(scene(), "PayScene");
    EXPECT_TRUE(driver().until(3000, "takes no payments"));
    EXPECT_TRUE(shows("Pouch of coins") && shows("Price: ¥5") && shows("No payment code is available."));
    press({"back"});
    EXPECT_EQ(scene(), "MarketScene");
    press({"back"});
    EXPECT_EQ(scene(), "HallScene");

    jump({{"target", "store"}, {"desc", "gold"}});
    EXPECT_EQ(scene(), "MarketScene");
    EXPECT_TRUE(driver().until(3000, "Purse of coins"));
    press({"back"});
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(CommerceFlow, EachExchangeEntryOpensItsPanelAndEveryRefusalIsShown)
{
    const std::pair<std::vector<std::string_view>, std::string_view> entries[] = {
        {{"up", "right", "right", "down", "enter"}, "Card deck"},
        {{"up", "right", "right", "down", "down", "enter"}, "Gold chip"},
        {{"up", "right", "right", "down", "down", "down", "enter"}, "Enter the code"},
    };
    for (const auto& [keys, shown] : entries) {
        startInHall();
        for (const std::string_view key : keys)
            press({key});
        ASSERT_EQ(scene(), "ExchangeScene");
        EXPECT_TRUE(driver().until(3000, shown)) << shown;
        press({"back"});
        ASSERT_EQ(scene(), "HallScene");
    }

    const std::pair<std::string, std::string_view> jumps[] = {{"phoneTicket", "Card deck"},
        {"diamond", "Gold chip"}, {"code", "Enter the code"}, {"", "5 phone credit"}};
    for (const auto& [desc, shown] : jumps) {
        jump({{"target", "exchange"}, {"desc", desc}});
        ASSERT_EQ(scene(), "ExchangeScene");
        EXPECT_TRUE(driver().until(3000, shown)) << desc;
        press({"back"});
        ASSERT_EQ(scene(), "HallScene");
    }

    // A guest here owns neither tickets nor diamonds, and no code is valid.
    jump({{"target", "exchange"}});
    ASSERT_TRUE(driver().until(3000, "10,000 coins"));
    press({"down", "right", "enter"});
    EXPECT_TRUE(driver().until(3000, "no tickets or diamonds"));
    press({"left", "enter"});
    EXPECT_EQ(dialog(), "PhoneInputDialog");
    press({"enter"});
    type("5550100");
    press({"down", "enter"});
    EXPECT_TRUE(driver().until(3000, "no tickets or diamonds"));
    press({"back"});
    ASSERT_EQ(scene(), "HallScene");

    jump({{"target", "exchange"}, {"desc", "code"}});
    press({"down", "enter"});
    type("GIFT-2026");
    press({"right", "enter"});
    EXPECT_TRUE(driver().until(3000, "not valid on the practice server"));
    press({"up", "right"});
    EXPECT_TRUE(driver().until(3000, "not exchanged anything yet"));
    press({"back"});
    EXPECT_EQ(scene(), "HallScene");
    EXPECT_EQ(driver().stats().errors, 0);
}

} // namespace
} // namespace gamehall
