// The hall's toolbar as it is drawn at the sizes of a TV: the words keep clear of the gold frame that lights
// them, the frame lights the entry that has the focus, and the coins show whole. Through the driver, from the
// pixels of its shots and the places of its texts.
#include "Rivulon/TVHandler/KeyManager.h"
#include "hall/main/HallScene.h"
#include "hall/main/HallSceneUI.h"
#include "hall/toolbar_en/HallToolBarEn.h"
#include "hall/toolbar_en/HallToolBarItem.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "support/PlayerFixture.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace gamehall {
namespace {

bool isGold(const platform::Pixel& pixel)
{
    return pixel.r > 200 && pixel.g > 150 && pixel.g < 235 && pixel.b < 150;
}

bool isWhite(const platform::Pixel& pixel)
{
    return pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
}

/// The fewest pixels between the white word and the gold frame beside it, in the rows from `top` to `bottom`
/// and the columns from `left` to `right`. Rows in which the frame runs across, and rows without the word,
/// are skipped. Nothing when no row holds both the word and a side of the frame.
std::optional<int> clearance(const platform::Bitmap& shot, int left, int right, int top, int bottom)
{
    std::optional<int> fewest;
    const auto note = [&](int gap) { fewest = std::min(fewest.value_or(gap), gap); };
    for (int y = top; y < bottom; ++y) {
        std::optional<int> first;
        std::optional<int> last;
        int gold = 0;
        for (int x = left; x < right; ++x) {
            gold += isGold(shot.at(x, y));
            if (isWhite(shot.at(x, y))) {
                first = first.value_or(x);
                last = x;
            }
        }
        if (!first || gold > (right - left) / 3)
            continue;
        for (int x = *first - 1; x >= left; --x) {
            if (isGold(shot.at(x, y))) {
                note(*first - x - 1);
                break;
            }
        }
        for (int x = *last + 1; x < right; ++x) {
            if (isGold(shot.at(x, y))) {
                note(x - *last - 1);
                break;
            }
        }
    }
    return fewest;
}

class ToolBarLook : public PlayerFixture {
protected:
    /// Where the text shows, in layout units; it must show.
    Driver::ScreenText find(std::string_view text)
    {
        for (const Driver::ScreenText& shown : driver().texts()) {
            if (shown.text == text)
                return shown;
        }
        ADD_FAILURE() << text << " is not shown";
        return {};
    }
};

TEST_F(ToolBarLook, NoWordOfTheToolBarOrItsDropDownTouchesTheFrameAtEitherSize)
{
    constexpr int kLeastClearance = 2;
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        SCOPED_TRACE(width);
        startInHall({.options = {.width = width, .height = height}});
        const double scale = width / 1280.0;
        const auto pixels = [&](double layout) { return static_cast<int>(layout * scale); };

        press({"up", "right", "right"});
        driver().wait(600);
        const Driver::ScreenText title = find("Exchange");
        // From just left of the title, so that its icon does not count as the frame.
        const std::optional<int> titleGap = clearance(
            shot(), pixels(title.x - 2), pixels(title.x + 130), pixels(title.y), pixels(title.y + 40));
        ASSERT_TRUE(titleGap) << "no frame beside the title";
        EXPECT_GE(*titleGap, kLeastClearance);

        for (const std::string_view entry : {"Tickets", "Diamonds", "Redeem code"}) {
            press({"down"});
            driver().wait(600);
            const Driver::ScreenText line = find(entry);
            const std::optional<int> gap = clearance(
                shot(), pixels(title.x - 90), pixels(title.x + 130), pixels(line.y), pixels(line.y + 35));
            ASSERT_TRUE(gap) << entry;
            EXPECT_GE(*gap, kLeastClearance) << entry;
        }
        // Every arrow still leads on from the drop-down and the toolbar.
        for (const std::string_view arrow : {"left", "right", "up", "up", "up", "right", "left", "down"}) {
            press({arrow});
            EXPECT_NE(g_KeyManager->getCurEntry(), 0) << arrow;
        }
        EXPECT_EQ(scene(), "HallScene");
    }
}

TEST_F(ToolBarLook, TheDropDownsFrameLightsItsEntryAfterAnUpWhoseFrameWasStillRising)
{
    startInHall();
    press({"up", "down"});
    // At a thumb's pace: up and down inside the drop-down queue the frame's glides, so that the frame that
    // Up sends rising to the item is still on its way when the focus comes back down and moves on.
    for (const std::string_view key : {"down", "up", "down", "up", "up", "down"}) {
        driver().key(key);
        driver().wait(150);
    }
    driver().wait(450);
    press({"down"});
    driver().wait(1000);
    const HallToolBarItem& more = *HallScene::running()->getUI()->getToolBar()->getItems().front();
    ASSERT_EQ(g_KeyManager->getCurEntry(), more.getItemTxt(2)->getEntry());
    const Driver::ScreenText sounds = find("Sounds");
    const std::optional<int> gap = clearance(shot(), sounds.x - 45, sounds.x + 150, sounds.y, sounds.y + 35);
    EXPECT_TRUE(gap) << "no frame beside the entry that has the focus";
}

TEST_F(ToolBarLook, TheLargestCoinFiguresShowWholeBeforeTheScreensEdge)
{
    const std::pair<int64_t, std::string_view> cases[] = {
        {1'000'000'000'000'000, "1,000,000B"},
        {std::numeric_limits<int64_t>::max(), "9,223,372,036B"},
    };
    for (const auto& [width, height] : {std::pair(1280, 720), std::pair(1920, 1080)}) {
        for (const auto& [coins, figure] : cases) {
            SCOPED_TRACE(testing::Message() << figure << " at " << width);
            startInHall({.options = {.width = width, .height = height}, .coins = coins});
            driver().wait(500);
            const std::vector<platform::VisibleText> texts =
                driver().application().platform().renderer().visibleTexts();
            const auto shown = std::ranges::find(texts, figure, &platform::VisibleText::text);
            ASSERT_NE(shown, texts.end()) << "the figure is not shown whole";
            EXPECT_LE(shown->bounds.x + shown->bounds.width, width);
        }
    }
}

} // namespace
} // namespace gamehall
