#include "platform/input/ImeEditor.h"

#include <gmock/gmock.h>

namespace gamehall::platform {
namespace {

using Result = std::pair<std::string, bool>;

struct ImeEditorTest : testing::Test {
    void open(std::string text, std::optional<int> maxLength = {})
    {
        editor.open(
            {.text = std::move(text), .maxLength = maxLength}, [] {},
            [this](const std::string& entered, bool accepted) { results.emplace_back(entered, accepted); });
    }

    ImeEditor editor;
    std::vector<Result> results;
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

TEST_F(ImeEditorTest, BackspaceTakesOneCharacter)
{
    open("a德");
    for (const char* left : {"a", "", ""}) {
        editor.handle(KeyInput{kDesktopBackspace});
        EXPECT_EQ(editor.text(), left);
    }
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

} // namespace
} // namespace gamehall::platform
