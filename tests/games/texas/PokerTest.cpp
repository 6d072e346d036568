#include "games/texas/room/poker/Poker.h"

#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Image.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace gamehall
