#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/core/ResText.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/ui/Node.h"
#include "VeskEngine/ui/Text.h"
#include "platform/Workers.h"
#include "platform/render/Box.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureStore.h"
#include "platform/render/Renderer.h"
#include "support/DrawingFixture.h"

#include <atomic>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using Pictures = DrawingFixture;

TEST_F(Pictures, ADrawingFollowsItsResourceToAnotherFile)
{
    ResImage::setPathPicker([] { return "x_"; });
    ResImage::setFilterPicker([](const std::string& prefix, const std::string& name) {
        return prefix + name == "x_sheet.png" ? std::optional(kFilterLinear) : std::nullopt;
    });
    paint({"rg"}, "x_sheet.png");
    paint({"bbb"}, "x_plain.png");
    EXPECT_EQ(ResImage("plain.png").getFilter(), kFilterNearest);
    EXPECT_EQ(ResImage("sheet.png", {}, kFilterNearest).getFilter(), kFilterNearest);

    ResImage res(SheetEntry{"sheet.png", 1, 0, 1, 1});
    EXPECT_EQ(create<DrawingImage>(res)->getSize(), (Size{1, 1}));
    EXPECT_TRUE(showsColors({{{0, 0}, kGreen}}));

    res.setFile("plain.png");
    EXPECT_EQ(res.getSize(), (Size{3, 1}));
    EXPECT_FALSE(res.getSubTextureCoord());
    EXPECT_EQ(res.getFilter(), kFilterLinear);
    EXPECT_TRUE(showsColors({{{0, 0}, kBlue}}));
    res.releaseImage();
    EXPECT_TRUE(showsColors({{{0, 0}, kBlack}}));
    res.reloadImage();
    EXPECT_TRUE(showsColors({{{0, 0}, kBlue}}));
}

/// At 1920x1080 the layout scale is 1.5, so the file made for twice the pixels is decoded at three quarters.
TEST_F(Pictures, TheSharperFileServesALargeScreenAtTheSameSizeAndTheScreensScale)
{
    const auto sizeAndBytes = [this] {
        // Read from the file's header ahead of loading, as a screen yet to come has its textures made.
        const auto ahead = renderer().pictures().textureSizeOf("ui/black.png", System::getLayoutScale());
        const Size size = create<DrawingImage>(ResImage("ui/black.png"))->getSize();
        create<DrawingImage>(ResImage("ui/black.png"));
        pixels();
        const int64_t bytes = renderer().stats().textureBytes;
        EXPECT_EQ(ahead ? int64_t{ahead->first} * ahead->second * 4 : 0, bytes);
        EXPECT_EQ(renderer().pictures().textureSizeOf("ui/none.png", System::getLayoutScale()), std::nullopt);
        return std::pair(size, bytes);
    };
    const auto [size, bytes] = sizeAndBytes();
    EXPECT_EQ(bytes, size.width * size.height * 4) << "both drawings share one texture";
    restart({.screenWidth = 1920, .screenHeight = 1080});
    EXPECT_EQ(sizeAndBytes(), std::pair(size, bytes * 9 / 4));
}

/// A screen names the same file many times over, and it is looked up once; but a file that has changed is
/// read again from the next frame on, and straight after the report of the job that wrote it, even where the
/// same frame had read it before.
TEST_F(Pictures, AFileThatChangesIsReadAgainAtTheNextFrameAndAfterTheReportOfItsWriting)
{
    using namespace std::chrono_literals;
    const std::filesystem::path file = std::filesystem::path(System::getStorageImagePath()) / paint({"rg"});
    const auto widthNow = [&file] { return ResImage(file.filename().string()).getSize().width; };
    const auto newer = [&file] { return std::filesystem::last_write_time(file) + 10s; };
    EXPECT_EQ(widthNow(), 2);

    const auto written = newer();
    paint({"rgb"}, file.filename().string());
    std::filesystem::last_write_time(file, written);
    runFrames();
    EXPECT_EQ(widthNow(), 3);

    std::atomic<bool> readBefore = false;
    double widthBefore = 0;
    double widthAfter = 0;
    services().workers().post([&] {
        widthBefore = widthNow();
        readBefore = true;
    });
    const auto wider = newer();
    services().workers().start([&, wider](const platform::Workers::Job& job) {
        const auto patience = std::chrono::steady_clock::now() + 10s;
        while (!readBefore && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(1ms);
        platform::Bitmap(4, 1, {.a = 255}).savePng(file);
        std::filesystem::last_write_time(file, wider);
        job.report([&] { widthAfter = widthNow(); });
    });
    settle();
    EXPECT_EQ(widthBefore, 3);
    EXPECT_EQ(widthAfter, 4);
}

TEST_F(Pictures, MissingAndDamagedFilesAreCountedAndShowThePlaceholder)
{
    const std::filesystem::path folder = System::getStorageImagePath();
    std::ofstream(folder / "junk.png") << "<html>not found</html>";
    std::filesystem::resize_file(folder / paint({"rgb"}, "cut.png"), 40);

    for (const char* name : {"absent.png", "junk.png", "cut.png", "absent.png"}) {
        auto* drawing = create<DrawingImage>(ResImage(name));
        drawing->setSize(64, 64);
        EXPECT_TRUE(showsColors({{{8, 8}, {255, 0, 255}}})) << name;
        drawing->destroy();
    }
    EXPECT_EQ(renderer().stats().missingPictures, 3);
    EXPECT_EQ(log.count("absent.png"), 1);
}

class Texts : public DrawingFixture {
protected:
    /// The box around all that is not black when the text is shown alone at (20, 20), and the sum of its red.
    std::pair<platform::Box, int> inkOf(const ResText& text)
    {
        auto* drawing = create<DrawingImage>(text);
        drawing->setPos(20, 20);
        const platform::Bitmap screen = pixels();
        drawing->destroy();
        platform::Box box{screen.width, screen.height, 0, 0};
        int red = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 400; ++x) {
                red += screen.at(x, y).r;
                if (screen.at(x, y) != platform::Pixel{.a = 255})
                    box = box.united({x, y, x + 1, y + 1});
            }
        }
        return {box, red};
    }
};

TEST_F(Texts, AreAlignedInABoxThatGrowsToHoldThem)
{
    ResText text("Fold", {.width = 200, .height = 100, .align = kAlignBottomRight, .color = kWhite});
    EXPECT_EQ(text.getSize(), (Size{200, 100}));
    EXPECT_NEAR(inkOf(text).first.right, 220, 3);
    EXPECT_NEAR(inkOf(text).first.bottom, 115, 4);
    text.setTextAlign(kAlignTopLeft);
    EXPECT_NEAR(inkOf(text).first.left, 21, 2);

    text.setText(std::string(30, 'W'));
    const Size grown = text.getSize();
    EXPECT_GT(grown.width, 600);
    text.setText("W");
    EXPECT_EQ(text.getSize(), grown);
    text.setText("W", {.width = 0, .height = 0});
    EXPECT_LT(text.getWidth(), 30);
}

TEST_F(Texts, WrapLatinAndChineseAtTheWidthOfTheBox)
{
    const double line = ResText("x").getHeight();
    for (const char* words : {"The dealer shuffles and deals two cards",
             "庄家洗牌之后给每位玩家发两张底牌再开始下注", "0123456789012345678901234567890123"}) {
        const ResText text(words, {.width = 200, .color = kWhite}, kTextMultiLines);
        EXPECT_EQ(text.getWidth(), 200);
        EXPECT_NEAR(text.getHeight(), 3 * line, line / 2) << words;
        EXPECT_LE(inkOf(text).first.right, 221) << words;
    }
    EXPECT_EQ(ResText("a\nb").getHeight(), line);
    // A glyph that no font has would be a box of another width.
    EXPECT_EQ(ResText("德州扑克").getWidth(), 4 * kDefaultFontSize);
}

TEST_F(Texts, KeepTheirStyleWhenTheyAreSetAgain)
{
    ResText::setDefaultColor(kWhite);
    ResText text("HHH");
    const auto [plain, plainRed] = inkOf(text);
    text.setText("HHH", {.bold = true});
    text.setText("HHH");
    EXPECT_GT(inkOf(text).second, plainRed * 1.3);
    text.setText("HHH", {.bold = false, .italic = true});
    EXPECT_GT(inkOf(text).first.width(), plain.width());

    text.setText("HHH", {.italic = false, .shadow = TextShadow{2, 6, 6, kBlue}});
    text.setColor(kRed);
    const auto [shadowed, red] = inkOf(text);
    EXPECT_EQ(red, plainRed);
    EXPECT_EQ(shadowed.top, plain.top);
    EXPECT_GT(shadowed.bottom, plain.bottom + 6);
}

TEST_F(Texts, AreRasterisedForTheScreenAndMeasuredInLayoutUnits)
{
    const TextOptions style{.fontSize = 30, .color = kWhite};
    const Size size = ResText("Raise", style).getSize();
    const int inkWidth = inkOf(ResText("Raise", style)).first.width();
    restart({.screenWidth = 1920, .screenHeight = 1080});
    EXPECT_NEAR(ResText("Raise", style).getWidth(), size.width, 3);
    EXPECT_NEAR(inkOf(ResText("Raise", style)).first.width(), inkWidth * 1.5, 4);
}

TEST_F(Texts, SurviveWhateverAServerSends)
{
    const TextOptions wild{
        .width = 1e300, .height = std::nan(""), .fontSize = 1e9, .shadow = TextShadow{1e9, -1e9, 1e9}};
    for (const std::string& words :
        {std::string("ok\xff\xc3\0end", 8), std::string(3'000'000, 'W'), std::string(100'000, '\n') + "x"}) {
        create<DrawingImage>(ResText(words));
        create<DrawingImage>(ResText(words, {.width = 1}, kTextMultiLines));
    }
    create<DrawingImage>(ResText("W", wild, kTextMultiLines));
    pixels();
    EXPECT_TRUE(shows("ok\uFFFD\uFFFD\uFFFDend"));
    EXPECT_LT(renderer().stats().textureBytes, 16 << 20);
}

TEST_F(Texts, OfOneLineAreBrokenByNoCharacter)
{
    for (const std::string separator : {"\n", "\r", "\u0085", "\u2028", "\u2029"})
        EXPECT_EQ(ResText("a" + separator + "b").getSize(), ResText("a b").getSize())
            << testing::PrintToString(separator);
    EXPECT_GT(ResText("a\u2028b", {}, kTextMultiLines).getHeight(), ResText("a b").getHeight());
}

TEST_F(Texts, CountAsVisibleOnlyWhileTheyAreDrawn)
{
    const auto text = [](const char* words) { return create<DrawingImage>(ResText(words)); };
    text("hidden")->setVisible(false);
    text("faded")->setTransparency(0);
    text("outside")->setPos(0, 720);
    text("clipped")->setClip(true, 0, 0, 0, 0);
    text("shown")->addPropTranslateSolid(1, 30, 40);
    ASSERT_THAT(texts(), testing::ElementsAre("shown"));
    EXPECT_EQ(renderer().visibleTexts()[0].bounds.x, 30);
}

/// A text in a hidden group is laid out only once it is shown or asked where it is, and then it has the size
/// and place, and is drawn as, a twin that was measured at once.
TEST_F(Texts, AreLaidOutOnlyWhenShownOrMeasuredAndThenAsIfAtOnce)
{
    struct Case {
        const char* words;
        TextOptions options;
        /// Set before the text is first measured, in the box that the first words have made or, fitted, in
        /// a box of its own.
        std::optional<std::string> later;
        bool fitted = false;
    };
    const Case cases[] = {
        {"暂离", {.fontSize = 20, .color = kWhite}},
        {"请等待牌局开始", {.width = 60, .height = 10, .align = kAlignRight, .color = kWhite}},
        {"Fold", {.width = 300, .height = 80, .align = kAlignBottomRight, .color = kWhite}},
        {"扫描二维码", {.width = 50, .color = kWhite}, "Scan"},
        {"标题", {.width = 400, .color = kWhite}, "Result", true},
    };
    const auto hiddenText = [](const Case& c, bool measureAtOnce = false) {
        auto* group = create<Node>();
        group->setSize(500, 200);
        group->setPos(100, 100);
        group->setVisible(false);
        auto* text = group->add<Text>(c.words, c.options);
        if (measureAtOnce)
            text->getSize();
        text->setAlign(kAlignCenter);
        text->setPos(10, 20);
        if (c.later && c.fitted)
            text->setTextToFit(*c.later);
        else if (c.later)
            text->setText(*c.later);
        return text;
    };
    const auto laidOut = [](const Text& text) { return text.getRes().unshapedPicture()->text.has_value(); };
    const auto screenShowing = [this](DrawingBase& group) {
        group.setVisible(true);
        const platform::Bitmap screen = pixels();
        group.setVisible(false);
        return screen;
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Text* twin = hiddenText(c, true);
        const Size size = twin->getSize();
        const Point place = twin->getAbsolutePos();
        Text* shown = hiddenText(c);
        Text* asked = hiddenText(c);
        Text* never = hiddenText(c);
        runFrames();
        EXPECT_EQ(laidOut(*shown), c.later.has_value())
            << "only a text that is set again needs its first box";

        const platform::Bitmap screen = screenShowing(*shown->getParent());
        EXPECT_EQ(shown->getSize(), size);
        EXPECT_EQ(shown->getAbsolutePos(), place);
        EXPECT_TRUE(std::ranges::any_of(screen.pixels, [](platform::Pixel p) { return p.r > 0; }));
        EXPECT_TRUE(screen.pixels == screenShowing(*twin->getParent()).pixels) << "drawn in its first frame";

        EXPECT_EQ(asked->getAbsolutePos(), place);
        EXPECT_EQ(asked->getSize(), size);
        EXPECT_EQ(laidOut(*never), c.later.has_value());
        for (Text* text : {twin, shown, asked, never})
            text->getParent()->destroy();
    }
}

} // namespace
} // namespace gamehall
