#include "games/texas/room/poker/Poker.h"

#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Image.h"
#include "support/EngineFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ranges>

namespace gamehall {
namespace {

using testing::ElementsAre;
using CardView = EngineFixture;

/// The names of the upright card's visible frames, from bottom to top.
std::vector<std::string> layersOf(const Poker& card)
{
    std::vector<std::string> names;
    for (DrawingBase* child : card.getChildren()) {
        for (const auto& [name, entry] : *findSpriteSheet("games/texas/pin/normal_poker")) {
            if (child->getVisible() && typeOf<Image>(child)->getResRect() == ImageSource(entry).frame)
                names.push_back(name);
        }
    }
    return names;
}

TEST_F(CardView, EveryWayDrawsEveryCardWithTheLayersItMadeFirst)
{
    for (int way = 1; way <= static_cast<int>(PokerWay::SHOW_POKER_RIGHT); ++way) {
        auto* card = create<Poker>(0x02, PokerWay{way});
        const auto layers = card->getChildren();
        const auto visibleLayers = [&] { return std::ranges::count_if(layers, &DrawingBase::getVisible); };
        for (CardByte byte = 0; byte <= makeCard(kAce, kSpades); ++byte) {
            if (!isCard(byte))
                continue;
            card->setCard(byte);
            // The right hole card has a shadow as well; the left has that in place of its centre picture.
            EXPECT_EQ(visibleLayers(), PokerWay{way} == PokerWay::HAND_POKER_RIGHT ? 5 : 4)
                << way << ' ' << byte;
        }
        EXPECT_EQ(card->getChildren(), layers);
    }
    EXPECT_TRUE(create<Poker>(0x02, PokerWay{11})->getChildren().empty());
}

TEST_F(CardView, EachBoardSlotHasASheetOnTheSharedGridAndLightsItsCardWithALightOfItsWidth)
{
    std::vector<std::string> faces;
    for (const std::string_view colour : {"black", "red"}) {
        for (const std::string_view rank : {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"})
            faces.push_back(fmt::format("{}_{}.png", colour, rank));
        for (const std::string_view figure : {"J", "Q", "K"})
            faces.push_back(fmt::format("{}_{}_man.png", colour, figure));
    }
    for (const std::string_view suit : {"diamonds", "club", "hearts", "spade"}) {
        faces.push_back(fmt::format("{}_small.png", suit));
        faces.push_back(fmt::format("{}_big.png", suit));
    }
    const int lightWidths[] = {126, 111, 102, 111, 127};
    const SpriteSheet* first = findSpriteSheet("games/texas/pin/common_card_1");
    ASSERT_NE(first, nullptr);
    for (int slot = 1; slot <= 5; ++slot) {
        const SpriteSheet* sheet = findSpriteSheet(fmt::format("games/texas/pin/common_card_{}", slot));
        ASSERT_NE(sheet, nullptr) << slot;
        EXPECT_EQ(sheet->size(), 83u) << slot;
        for (const std::string& face : faces)
            EXPECT_TRUE(sheet->contains(face)) << face;
        for (const auto& [name, entry] : *sheet) {
            // One atlas serves all five, and every name but the light has the same rectangle in each.
            EXPECT_EQ(entry.file, "games/texas/room/poker/common_card_1.png") << name;
            EXPECT_EQ((entry.x - 2) % 139, 0) << name;
            EXPECT_EQ((entry.y - 2) % 103, 0) << name;
            EXPECT_LT(entry.x, 2 + 7 * 139) << name;
            EXPECT_LT(entry.y, 2 + 9 * 103) << name;
            const bool isLight = name == "light.png";
            EXPECT_EQ(entry.width, isLight ? lightWidths[slot - 1] : 137) << slot << name;
            EXPECT_EQ(entry.height, isLight ? 96 : 101) << slot << name;
            if (!isLight)
                EXPECT_EQ(first->at(name), entry) << slot << name;
        }
        // The second names lie on the rectangles of the first.
        std::map<std::pair<int, int>, int> namesByPlace;
        for (const auto& [name, entry] : *sheet)
            ++namesByPlace[{entry.x, entry.y}];
        EXPECT_EQ(std::ranges::count(namesByPlace | std::views::values, 2), 40) << slot;
    }
    const std::pair<std::string_view, std::pair<int, int>> anchors[] = {
        {"spade_small.png", {2, 2}}, {"card_bg.png", {697, 208}}, {"light.png", {280, 826}}};
    for (const auto& [name, place] : anchors)
        EXPECT_EQ(std::pair(first->at(std::string(name)).x, first->at(std::string(name)).y), place) << name;

    for (int slot = 1; slot <= 5; ++slot) {
        const SpriteSheet& sheet = *findSpriteSheet(fmt::format("games/texas/pin/common_card_{}", slot));
        auto* card = create<Poker>(0x3E, PokerWay{slot});
        const auto shown = [&](const std::string& frame) {
            return std::ranges::count_if(card->getChildren(), [&](DrawingBase* child) {
                return child->getVisible()
                    && typeOf<Image>(child)->getResRect() == ImageSource(sheet.at(frame)).frame;
            });
        };
        card->showWin(true);
        EXPECT_EQ(shown("light.png"), 1) << slot;
        card->showWin(false);
        EXPECT_EQ(shown("light.png"), 0) << slot;
        EXPECT_EQ(shown("dust.png"), 1) << slot;
    }
}

/// The five frames of each card-turn sheet keep the same rectangles in all three.
TEST_F(CardView, TheCardTurnSheetsKeepTheirFramesInTheSamePlaces)
{
    const std::pair<int, int> places[] = {{147, 194}, {292, 2}, {147, 2}, {2, 194}, {2, 2}};
    const std::pair<std::string_view, int> sheets[] = {
        {"turn_flop_card_pin", 1}, {"turn_turn_card_pin", 2}, {"turn_river_card_pin", 3}};
    for (const auto& [module, number] : sheets) {
        const SpriteSheet* sheet = findSpriteSheet(fmt::format("games/texas/pin/{}", module));
        ASSERT_NE(sheet, nullptr) << module;
        EXPECT_EQ(sheet->size(), 5u) << module;
        for (int place = 1; place <= 5; ++place) {
            const SheetEntry& entry = sheet->at(fmt::format("turnCard{}_{}.png", number, place));
            EXPECT_EQ(std::pair(entry.x, entry.y), places[place - 1]) << module << place;
            EXPECT_EQ(std::pair(entry.width, entry.height), std::pair(143, 190)) << module << place;
        }
    }
}

TEST_F(CardView, ShowsTheFaceOfItsLatestCardAndNoneForNoCard)
{
    auto* card = create<Poker>(0x3E, PokerWay::NORMAL_CARD);
    card->showWin(false);
    card->showWin(true);
    EXPECT_THAT(layersOf(*card),
        ElementsAre("card_bg.png", "black_A.png", "spade_small.png", "spade_big.png", "light.png"));
    for (const CardByte none : {kNoCard, 0, 0x42}) {
        card->setCard(none);
        EXPECT_THAT(layersOf(*card), ElementsAre("card_bg.png"));
    }
    card->setCard(0x0B);
    EXPECT_THAT(
        layersOf(*card), ElementsAre("card_bg.png", "red_J.png", "diamonds_small.png", "black_J_man.png"));
}

TEST_F(CardView, ARequestedSizeScalesTheFaceAboutItsCentre)
{
    const auto isPainted = [this](int x, int y) { return pixels().at(x, y) != pixels().at(600, 600); };
    auto* card = create<Poker>(0, PokerWay::NORMAL_CARD, Size{62, 82});
    runFrames();
    EXPECT_TRUE(isPainted(15, 82));

    card->setCard(0x3E);
    runFrames();
    EXPECT_TRUE(isPainted(36, 82) && isPainted(86, 82) && !isPainted(15, 82) && !isPainted(61, 20));
    EXPECT_EQ(card->getSize(), (Size{62, 82}));

    card->setSize(62, std::nullopt);
    runFrames();
    EXPECT_TRUE(isPainted(15, 82));
    EXPECT_EQ(card->getSize(), (Size{122, 165}));
}

/// Where the pixels of two pictures of one card differ: the leftmost and the rightmost column, in layout
/// units.
struct InkColumns {
    int left = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    double centre() const { return (left + right + 1) / 2.0; }
};

TEST_F(CardView, TheRankStandsCentredOverItsSuitInEveryWay)
{
    constexpr int kColumns = 13;
    // The rank and suit lie in the left part of every card, so narrow cells hold all 52 on one screen.
    constexpr double kCellWidth = 96;
    for (int way = 1; way <= static_cast<int>(PokerWay::SHOW_POKER_RIGHT); ++way) {
        std::vector<Poker*> cards;
        for (int suit = kDiamonds; suit <= kSpades; ++suit) {
            for (int rank = 2; rank <= kAce; ++rank)
                cards.push_back(create<Poker>(makeCard(rank, suit), PokerWay{way}));
        }
        const double cellHeight = cards[0]->getSize().height + 4;
        for (size_t i = 0; i < cards.size(); ++i)
            cards[i]->setPos(i % kColumns * kCellWidth, static_cast<double>(i / kColumns) * cellHeight);
        // The layers lie as background, rank, suit, centre picture and shadow. Shows the background and at
        // most one other.
        constexpr size_t kRank = 1;
        constexpr size_t kSuit = 2;
        const auto shown = [&](std::optional<size_t> layer) {
            for (Poker* card : cards) {
                const auto layers = card->getChildren();
                for (size_t index = 1; index < layers.size(); ++index)
                    layers[index]->setVisible(layer == index);
            }
            runFrames();
            return pixels();
        };
        const platform::Bitmap blank = shown(std::nullopt);
        const auto inkOf = [&](const platform::Bitmap& screen) {
            std::vector<InkColumns> columns(cards.size());
            for (int y = 0; y < screen.height; ++y) {
                for (int x = 0; x < screen.width; ++x) {
                    const platform::Pixel a = screen.at(x, y);
                    const platform::Pixel b = blank.at(x, y);
                    const size_t cell =
                        static_cast<size_t>(y / cellHeight) * kColumns + static_cast<size_t>(x / kCellWidth);
                    const bool isInk = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) >= 90;
                    if (!isInk || cell >= cards.size() || x >= static_cast<int>(kCellWidth) * kColumns)
                        continue;
                    const int local = x - static_cast<int>(cell % kColumns * kCellWidth);
                    columns[cell].left = std::min(columns[cell].left, local);
                    columns[cell].right = std::max(columns[cell].right, local);
                }
            }
            return columns;
        };
        const auto ranks = inkOf(shown(kRank));
        const auto suits = inkOf(shown(kSuit));
        for (size_t i = 0; i < cards.size(); ++i)
            EXPECT_LE(std::abs(ranks[i].centre() - suits[i].centre()), 2) << "way " << way << ", card " << i;
        for (Poker* card : cards)
            card->removeSelf();
    }
}

} // namespace
} // namespace gamehall
