// The three text fields as a viewer with nothing but a remote meets them: through the driver's keys alone, on
// every key path, against the practice server, and with a look at what the server was sent.
#include "Rivulon/TVHandler/KeyManager.h"
#include "config/KeysConfig.h"
#include "hall/common/util/clickFilter.h"
#include "hall/gameData/UserInfo.h"
#include "platform/Platform.h"
#include "support/PlayerFixture.h"
#include "support/RemoteTypist.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

using Action = platform::ScreenKeyboard::Action;

constexpr const char* kPlatformNames[] = {"desktop", "android", "ios"};

class TextEntry : public PlayerFixture, public testing::WithParamInterface<PlatformKind> {
protected:
    void SetUp() override { startInHall({.options = {.platform = GetParam()}}); }

    static int focus() { return g_KeyManager->getCurEntry(); }
    const platform::ImeEditor& editor() { return driver().application().platform().ime(); }
    RemoteTypist typist()
    {
        return RemoteTypist(editor(), [this](std::string_view key) { driver().key(key); });
    }

    /// OK on the field that has the focus, which must open the keyboard over the screen.
    void openKeyboard()
    {
        press({"enter"});
        ASSERT_TRUE(editor().isOpen());
        EXPECT_TRUE(shows("Done") && shows("Space") && shows("Delete"));
    }
    /// From the front page to the field of the exchange's redeem code.
    void openRedeemCode()
    {
        press({"up", "right", "right", "down", "down", "down", "enter"});
        ASSERT_EQ(scene(), "ExchangeScene");
        ASSERT_TRUE(driver().until(3000, "Enter the code"));
        press({"down"});
    }
    /// Back until the text is empty; the keyboard stays.
    void clear()
    {
        for (int left = editor().length(); left > 0; --left) {
            driver().key("back");
            ASSERT_EQ(editor().length(), left - 1);
        }
        ASSERT_TRUE(editor().isOpen());
    }

    /// After the keyboard has gone, the focus is where it was and every arrow leads on from there: each that
    /// moves it, its opposite brings it back.
    void expectFocusLeadsOnFrom(int entry)
    {
        ASSERT_FALSE(editor().isOpen());
        EXPECT_FALSE(shows("Done"));
        EXPECT_EQ(focus(), entry);
        constexpr std::pair<std::string_view, std::string_view> kArrows[] = {
            {"left", "right"}, {"right", "left"}, {"up", "down"}, {"down", "up"}};
        int moves = 0;
        for (const auto& [arrow, back] : kArrows) {
            press({arrow});
            if (focus() == entry)
                continue;
            ++moves;
            press({back});
            EXPECT_EQ(focus(), entry) << arrow << " and " << back;
        }
        EXPECT_GT(moves, 0);
    }

    /// Whether a request that the server was sent holds this field.
    bool sent(std::string_view name, std::string_view value)
    {
        const std::string field = toJsonText(Json::object({{std::string(name), std::string(value)}}));
        return std::ranges::any_of(log.lines(), [&](const std::string& line) {
            return line.find("TVSocket: sent") != std::string::npos
                && line.find(field.substr(1, field.size() - 2)) != std::string::npos;
        });
    }
};

TEST_P(TextEntry, ANicknameIsChosenWithTheArrowsAndOkAndBackAndDoneWorkEmptyFullAndAfterADelete)
{
    const std::string before = g_UserInfo->nick;
    press({"up", "down", "down", "down", "down", "enter"});
    ASSERT_EQ(scene(), "UserInfoScene");
    ASSERT_EQ(focus(), HallKeys::kUserNick);

    // Back deletes the name letter by letter, and on nothing leaves it as it was. While the name is being
    // entered, the screen is shielded from the Apple TV remote's keys, which the keyboard takes first.
    openKeyboard();
    EXPECT_TRUE(ClickFilter::getInstance().getShieldKeyDown());
    EXPECT_EQ(editor().text(), before);
    clear();
    // A name begins with a capital.
    EXPECT_EQ(editor().keyboard().shift(), platform::ScreenKeyboard::Shift::Once);
    driver().key("back");
    EXPECT_FALSE(ClickFilter::getInstance().getShieldKeyDown());
    expectFocusLeadsOnFrom(HallKeys::kUserNick);
    EXPECT_TRUE(shows(before));

    // A full text takes no more; Back deletes from it, and Done takes what is left.
    openKeyboard();
    clear();
    typist().type("WWWWWWWWWWWWWWWWW");
    EXPECT_EQ(editor().text(), std::string(16, 'W'));
    EXPECT_TRUE(shows("16 / 16"));
    driver().key("back");
    EXPECT_TRUE(shows("15 / 16"));
    typist().press(Action::Done);
    EXPECT_FALSE(ClickFilter::getInstance().getShieldKeyDown());
    expectFocusLeadsOnFrom(HallKeys::kUserNick);
    EXPECT_TRUE(shows(std::string(15, 'W')));

    // Full again, and taken; then emptied and taken, which Save refuses.
    openKeyboard();
    typist().type("Z");
    typist().press(Action::Done);
    EXPECT_TRUE(shows(std::string(15, 'W') + "Z"));
    openKeyboard();
    clear();
    typist().press(Action::Done);
    expectFocusLeadsOnFrom(HallKeys::kUserNick);
    press({"down", "right", "enter"});
    ASSERT_EQ(focus(), HallKeys::kUserSave);
    EXPECT_TRUE(driver().until(1000, "Please enter a nickname."));
    EXPECT_EQ(scene(), "UserInfoScene");

    // A name with capitals, a blank and signs goes to the server as it was typed.
    press({"left", "up"});
    ASSERT_EQ(focus(), HallKeys::kUserNick);
    openKeyboard();
    typist().type("Ann-Marie O'Neil");
    EXPECT_TRUE(editor().isFull());
    typist().press(Action::Done);
    expectFocusLeadsOnFrom(HallKeys::kUserNick);
    press({"down", "right", "enter"});
    ASSERT_TRUE(driver().until(1000, "Your profile has been saved."));
    EXPECT_TRUE(sent("nick", "Ann-Marie O'Neil"));
    EXPECT_EQ(practiceServer().hall().accounts().find(g_UserInfo->mid)->nick, "Ann-Marie O'Neil");
    EXPECT_EQ(scene(), "HallScene");
}

TEST_P(TextEntry, ARedeemCodeOfThirtyTwoCharactersIsTypedWithTheRemoteAndSent)
{
    openRedeemCode();
    ASSERT_EQ(focus(), HallKeys::kRedeemCode);

    // Thirty-two characters fill the field; Back on an empty text leaves the hint in it.
    openKeyboard();
    driver().key("back");
    expectFocusLeadsOnFrom(HallKeys::kRedeemCode);
    EXPECT_TRUE(shows("Enter the code"));
    const std::string code = "GIFT-2026-ABCD-EFGH-WXYZ-MMMM-99";
    ASSERT_EQ(code.size(), 32u);
    openKeyboard();
    typist().type(code + "X");
    EXPECT_EQ(editor().text(), code);
    typist().press(Action::Done);
    expectFocusLeadsOnFrom(HallKeys::kRedeemCode);
    press({"right", "enter"});
    EXPECT_TRUE(driver().until(3000, "not valid on the practice server"));
    EXPECT_TRUE(sent("code", code));
    EXPECT_EQ(driver().stats().errors, 0);
}

TEST_P(TextEntry, ARedeemCodeGoesInTheCaseOfTheKeysThatWerePressed)
{
    openRedeemCode();
    ASSERT_EQ(focus(), HallKeys::kRedeemCode);

    // OK on the first key and on the one to its right, with no Shift between.
    openKeyboard();
    driver().key("enter");
    driver().key("right");
    driver().key("enter");
    typist().type("12");
    EXPECT_EQ(editor().text(), "ab12");
    typist().press(Action::Done);
    expectFocusLeadsOnFrom(HallKeys::kRedeemCode);
    press({"right", "enter"});
    EXPECT_TRUE(driver().until(3000, "not valid on the practice server"));
    EXPECT_TRUE(sent("code", "ab12"));
}

TEST_P(TextEntry, APhoneNumberOpensOnTheDigitsAndGoesWithTheExchangeOfPhoneCredit)
{
    press({"up", "right", "right", "down", "enter"});
    ASSERT_EQ(scene(), "ExchangeScene");
    ASSERT_TRUE(driver().until(3000, "Card deck"));
    press({"down", "enter"});
    ASSERT_EQ(dialog(), "PhoneInputDialog");
    ASSERT_EQ(focus(), HallKeys::kPhoneNumber);
    openKeyboard();
    EXPECT_EQ(editor().keyboard().layout(), platform::ScreenKeyboard::Layout::Digits);
    typist().type("+4455501002");
    driver().key("back");
    typist().press(Action::Done);
    expectFocusLeadsOnFrom(HallKeys::kPhoneNumber);
    EXPECT_TRUE(shows("+445550100"));
    press({"down", "enter"});
    EXPECT_TRUE(driver().until(3000, "no tickets or diamonds"));
    EXPECT_TRUE(sent("phone", "+445550100"));
    EXPECT_EQ(driver().stats().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(, TextEntry, testing::Values(kPlatformWin32, kPlatformAndroid, kPlatformIOS),
    [](const auto& info) { return kPlatformNames[info.index]; });

} // namespace
} // namespace gamehall
