#include "Rivulon/UICreater.h"
#include "support/FrameworkFixture.h"

namespace gamehall {
namespace {

using Lines = std::vector<std::string>;

class RichTextTest : public FrameworkFixture {
protected:
    static Size measure(const std::string& text) { return ResText(text, {.fontSize = 22}).getSize(); }

    /// Each piece as "row:text".
    static Lines piecesOf(const RichText* text)
    {
        Lines pieces;
        for (const RichText::Piece& piece : text->richChild())
            pieces.push_back(fmt::format("{}:{}", piece.row, piece.element.text));
        return pieces;
    }
    static Lines layOut(RichTextOptions options)
    {
        return piecesOf(g_UICreater->createRichText(std::move(options)));
    }
};

TEST_F(RichTextTest, TagsGiveElementsWhoseTextIsTakenAsItStands)
{
    const std::pair<std::string_view, Lines> cases[] = {
        {"plain (100%) text", {"1:plain (100%) text"}},
        {"[type=text]a-b [c] (d%)[/type][type=br]2[/type][type=space]2.9[/type]dropped",
            {"1:a-b [c] (d%)", "3:  "}},
        {"[id=1  type=br]1[/id][type=br]many[/type][type=text]unclosed", {"2:unclosed"}},
        {"[no attributes]", {}},
    };
    for (const auto& [tagged, pieces] : cases)
        EXPECT_EQ(layOut({.str = tagged}), pieces) << tagged;
    EXPECT_EQ(RichContent("[type=text color=102030]a[/type]").elements.at(0).color, (Color{16, 32, 48}));
}

TEST_F(RichTextTest, ColoursAreReadFromTheEnd)
{
    const std::pair<std::string_view, Color> cases[] = {
        {"#ff8000", {255, 128, 0}}, {"fff", {0, 15, 255}}, {"1z-1ff", {0, 0, 255}}, {"", {0, 0, 0}}};
    for (const auto& [value, color] : cases)
        EXPECT_EQ(getTextColor(value), color) << value;
}

TEST_F(RichTextTest, RunsBreakBetweenCharactersWhereARowIsFull)
{
    const Size row = measure("德州德");
    RichText* text = g_UICreater->createRichText(
        {.str = {{.text = "德"}, {.text = "州德州德州德"}, RichElement::br(2), {.text = "州"}},
            .rowWidth = row.width + 4,
            .rowHeight = 0,
            .rowSpace = 5});
    ASSERT_EQ(piecesOf(text), (Lines{"1:德", "1:州德", "2:州德州", "3:德", "5:州"}));
    EXPECT_EQ(text->richChild()[1].node->getPos(), (Point{measure("德").width, 0}));
    EXPECT_EQ(text->richChild()[4].node->getPos(), (Point{0, 4 * (row.height + 5)}));
    const Size size{row.width + 4, 5 * row.height + 4 * 5};
    EXPECT_EQ(text->getSize(), size);

    text->reloadData("a");
    EXPECT_EQ(texts(), Lines{"a"});
    EXPECT_EQ(text->getSize(), size);
}

TEST_F(RichTextTest, AWordIsSplitOnlyWhenItIsLongerThanARow)
{
    const std::pair<RichContent, Lines> cases[] = {
        {"000 000 000", {"1:000 ", "2:000 ", "3:000"}},
        {"00000 00", {"1:00000", "2:00"}},
        {"00 0’00", {"1:00 ", "2:0’00"}},
        {{{.text = "000"}, {.text = "000"}}, {"1:000", "2:000"}},
        {"德州000", {"1:德州", "2:000"}},
        {"0 0000000", {"1:0 ", "2:00000", "3:00"}},
        // Punctuation belongs to its word, also where it takes three bytes.
        {"000 0…", {"1:000 ", "2:0…"}},
        {"00 ‘000’", {"1:00 ", "2:‘000’"}},
    };
    for (const auto& [content, pieces] : cases)
        EXPECT_EQ(layOut({.str = content, .rowWidth = measure("00000").width + 1}), pieces);
}

TEST_F(RichTextTest, ChineseBreaksBetweenAnyTwoCharactersAndEnglishBetweenWords)
{
    struct Case {
        std::string_view text;
        /// What a row holds, at most.
        std::string_view row;
        Lines pieces;
    };
    const Case cases[] = {
        {"今天赢得五百筹码", "今天赢", {"1:今天赢", "2:得五百", "3:筹码"}},
        {"德，州。德！", "德，州", {"1:德，州", "2:。德！"}},
        {"Won 500 chips", "Won 500 ch", {"1:Won 500 ", "2:chips"}},
        {"赢得500筹", "赢得50", {"1:赢得", "2:500筹"}},
    };
    for (const auto& [text, row, pieces] : cases)
        EXPECT_EQ(layOut({.str = text, .rowWidth = measure(std::string(row)).width + 1}), pieces) << text;
}

TEST_F(RichTextTest, ASingleLineIsAsWideAsItsPieces)
{
    const std::string run(300, 'm');
    RichText* text = g_UICreater->createRichText(
        {.str = {{.text = run}, RichElement::picture("ui/black.png")}, .rowWidth = 10, .isSingleLine = true});
    EXPECT_EQ(text->getSize(), (Size{measure(run).width + ResImage("ui/black.png").getSize().width, 22}));
}

TEST_F(RichTextTest, HostileContentFromAServerIsBounded)
{
    const auto fromJson = [](std::string_view text) {
        return layOut(RichTextOptions::fromJson(Json::parse(text)));
    };
    EXPECT_EQ(fromJson(R"({"str": "abc", "rowWidth": -5})"), (Lines{"1:a", "2:b", "3:c"}));
    EXPECT_EQ(fromJson(R"({"str": [{"type": "space", "text": 1e18}], "isSingleLine": true})"),
        Lines{"1:" + std::string(256, ' ')});
    EXPECT_EQ(fromJson(R"({"str": [{"type": "image", "text": "../../user/a.png"},
        {"type": "image", "text": "/etc/a.png"}, 7, {"text": 12, "color": [999], "fontSize": 1e9}]})"),
        Lines{"1:12"});
    EXPECT_EQ(fromJson(R"({"str": 5})"), Lines{});
    EXPECT_EQ(fromJson("[]"), Lines{"1:传入的字符为nil"});
}

} // namespace
} // namespace gamehall
