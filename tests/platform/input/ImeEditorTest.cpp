#include "platform/input/ImeEditor.h"
#include "support/RemoteTypist.h"

#include <gmock/gmock.h>

namespace gamehall::platform {
namespace {

using Result = std::pair<std::string, bool>;
using Action = ScreenKeyboard::Action;

constexpr std::pair<std::string_view, int> kRemote[] = {{"up", kDesktopUp}, {"down", kDesktopDown},
    {"left", kDesktopLeft}, {"right", kDesktopRight}, {"enter", kDesktopEnter},
    {"back", kDesktopBrowserBack}};

struct ImeEditorTest : testing::Test {
    void open(std::string text, std::optional<int> maxLength = {}, ImeEditor::Request request = {})
    {
        request.text = std::move(text);
        request.maxLength = maxLength;
        editor.open(
            std::move(request), [this] { ++changes; },
            [this](const std::string& entered, bool accepted) { results.emplace_back(entered, accepted); });
    }
    /// Presses the remote's keys, as the window delivers them while text is being typed.
    void press(std::initializer_list<std::string_view> keys)
    {
        for (const std::string_view key : keys)
            pressOne(key);
    }
    void pressOne(std::string_view key)
    {
        const auto* code = std::ranges::find(kRemote, key, &std::pair<std::string_view, int>::first);
        ASSERT_NE(code, std::end(kRemote)) << key;
        editor.handle(KeyInput{code->second});
        editor.handle(KeyInput{.code = code->second, .down = false});
    }
    std::string focused() { return editor.keyboard().textOf(editor.keyboard().focused()); }

    ImeEditor editor;
    RemoteTypist typist{editor, [this](std::string_view key) { pressOne(key); }};
    std::vector<Result> results;
    int changes = 0;
};

TEST_F(ImeEditorTest, TextIsWholeCharactersWithinTheLimit)
{
    const struct {
        std::string start;
        std::optional<int> limit;
        std::string typed;
        std::string result;
    } cases[] = {
        {"ab", std::nullopt, "c", "abc"},
        {"ab", -1, "c", "abc"},
        {"", 3, "德州扑克", "德州扑"},
        {"toolong", 4, "x", "tool"},
        {" ", 2, "ab", "ab"},
        {"", std::nullopt, "a\xff\tb\xe5\xbe", "ab"},
    };
    for (const auto& [start, limit, typed, result] : cases) {
        open(start, limit);
        editor.handle(TextInput{typed});
        EXPECT_EQ(editor.text(), result);
    }
}

TEST_F(ImeEditorTest, OnlyATextOfSeveralLinesKeepsALineBreak)
{
    open("", {}, {.inputMode = kEditBoxInputModeSingleLine});
    editor.handle(TextInput{"GIFT\n2026\r\n"});
    EXPECT_EQ(editor.text(), "GIFT2026");
    open("", {}, {.inputMode = kEditBoxInputModeAny});
    editor.handle(TextInput{"two\nlines"});
    EXPECT_EQ(editor.text(), "two\nlines");
}

TEST_F(ImeEditorTest, BackspaceTakesOneCharacter)
{
    open("a德");
    for (const char* left : {"a", "", ""}) {
        editor.handle(KeyInput{kDesktopBackspace});
        EXPECT_EQ(editor.text(), left);
    }
    EXPECT_TRUE(editor.isOpen());
}

TEST_F(ImeEditorTest, IsModalUntilEnterAcceptsOrBackCancels)
{
    open("one");
    for (const InputEvent& event : {InputEvent(KeyInput{kDesktopQ}), InputEvent(TouchInput{}),
             InputEvent(KeyInput{.code = kDesktopEnter, .down = false}),
             InputEvent(KeyInput{.code = kDesktopEnter, .repeat = true})})
        EXPECT_TRUE(editor.handle(event));
    EXPECT_FALSE(editor.handle(WindowEvent::Closed));
    EXPECT_TRUE(editor.handle(KeyInput{kDesktopEnter}));
    EXPECT_FALSE(editor.handle(KeyInput{kDesktopEnter}));

    open("two");
    open("three");
    editor.handle(KeyInput{kDesktopEscape});
    editor.close();
    EXPECT_THAT(
        results, testing::ElementsAre(Result{"one", true}, Result{"two", false}, Result{"three", false}));
}

TEST_F(ImeEditorTest, TheArrowsGoRoundTheRowsAndBackToTheColumnTheyCameFrom)
{
    const std::pair<std::vector<std::string_view>, std::string_view> cases[] = {
        {{}, "a"},
        {{"left"}, "j"},
        {{"left", "right"}, "a"},
        {{"up"}, "abc"},
        {{"down", "down"}, "Shift"},
        {{"down", "down", "down", "down"}, "a"},
        // Down the seventh column to the wide Delete, and back up to the same column.
        {{"right", "right", "right", "right", "right", "right", "down", "down", "down"}, "Delete"},
        {{"right", "right", "right", "right", "right", "right", "down", "down", "down", "up"}, "z"},
        {{"up", "left"}, "Done"},
        {{"up", "left", "right"}, "abc"},
        {{"up", "left", "up"}, "-"},
    };
    for (const auto& [keys, shown] : cases) {
        open("");
        for (const std::string_view key : keys)
            pressOne(key);
        EXPECT_EQ(focused(), shown) << testing::PrintToString(keys);
    }
}

TEST_F(ImeEditorTest, TheRemoteTypesEveryLetterDigitAndSignOfAsciiAndMore)
{
    std::string ascii;
    for (char character = ' '; character <= '~'; ++character)
        ascii += character;
    for (const std::string& text : {ascii, std::string("Zoé? No: Jürgen & José, Straße!")}) {
        open("");
        typist.type(text);
        EXPECT_EQ(editor.text(), text);
        typist.press(Action::Done);
        EXPECT_THAT(results, testing::Contains(Result{text, true}));
    }
}

TEST_F(ImeEditorTest, BackDeletesAndOnAnEmptyTextCancelsButHeldDownOnlyClears)
{
    open("ab");
    press({"back"});
    EXPECT_EQ(editor.text(), "a");
    press({"back"});
    EXPECT_TRUE(editor.isOpen());
    press({"back"});
    EXPECT_FALSE(editor.isOpen());

    open("abc");
    for (int repeat = 0; repeat < 5; ++repeat)
        editor.handle(KeyInput{.code = kDesktopBrowserBack, .repeat = repeat > 0});
    EXPECT_EQ(editor.text(), "");
    EXPECT_TRUE(editor.isOpen());

    // A keyboard's Escape leaves at once.
    editor.handle(TextInput{"typed"});
    editor.handle(KeyInput{kDesktopEscape});
    EXPECT_THAT(results, testing::ElementsAre(Result{"", false}, Result{"typed", false}));
}

TEST_F(ImeEditorTest, AFullTextTakesNoMoreAndDoneOrDeleteStillWork)
{
    open("", 4);
    typist.type("abcd");
    EXPECT_TRUE(editor.isFull());
    const int presses = typist.presses();
    press({"enter"});
    EXPECT_EQ(editor.text(), "abcd");
    typist.press(Action::Delete);
    EXPECT_EQ(editor.text(), "abc");
    EXPECT_FALSE(editor.isFull());
    typist.type("e");
    typist.press(Action::Done);
    EXPECT_GT(typist.presses(), presses);
    EXPECT_THAT(results, testing::ElementsAre(Result{"abce", true}));
}

TEST_F(ImeEditorTest, TheFieldChoosesTheFirstKeysAndTheCaseOfItsFirstLetter)
{
    open("", {}, {.inputMode = kEditBoxInputModePhoneNumber});
    EXPECT_EQ(editor.keyboard().layout(), ScreenKeyboard::Layout::Digits);
    EXPECT_EQ(focused(), "1");
    press({"enter", "enter"});
    EXPECT_EQ(editor.text(), "11");

    // A sentence begins with a capital, unless the player asks otherwise.
    open("", {}, {.inputFlag = kEditBoxInputFlagInitialCapsSentence});
    press({"enter", "enter"});
    EXPECT_EQ(editor.text(), "Aa");
    open("", {}, {.inputFlag = kEditBoxInputFlagInitialCapsSentence});
    typist.type("hi. yo");
    EXPECT_EQ(editor.text(), "hi. yo");
    open("", {}, {.inputFlag = kEditBoxInputFlagInitialCapsSentence});
    typist.press(Action::Shift);
    typist.press(Action::Shift);
    typist.type("AB");
    EXPECT_EQ(editor.text(), "AB");
}

TEST_F(ImeEditorTest, EnterTakesWhatAKeyboardTypedOrWhatTheEntryOpenedWith)
{
    open("");
    editor.handle(TextInput{"Bo"});
    EXPECT_EQ(focused(), "Done");
    editor.handle(KeyInput{kDesktopEnter});
    open("Kept");
    EXPECT_EQ(focused(), "Done");
    editor.handle(KeyInput{kDesktopEnter});
    EXPECT_THAT(results, testing::ElementsAre(Result{"Bo", true}, Result{"Kept", true}));
    EXPECT_GT(changes, 0);
}

} // namespace
} // namespace gamehall::platform
