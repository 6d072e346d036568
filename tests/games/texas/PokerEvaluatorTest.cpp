#include "games/texas/room/poker/PokerEvaluator.h"

#include <array>

#include <gtest/gtest.h>

namespace gamehall {
namespace {

using Cards = std::vector<CardByte>;

void add(PokerEvaluator& evaluator, const Cards& cards)
{
    for (const CardByte card : cards)
        evaluator.addCardValue(card);
}

Cards bytesOf(const PokerHand& hand)
{
    Cards cards;
    for (const PokerCard& card : hand.cards)
        cards.push_back(makeCard(card.rank, card.suit));
    return cards;
}

TEST(PokerEvaluator, AllFiveCardHandsGiveTheKnownTotals)
{
    constexpr int kDeckSize = 52;
    std::array<int, kHandTypeCount> totals{};
    PokerEvaluator evaluator;
    for (int a = 0; a < kDeckSize; ++a)
        for (int b = 0; b < a; ++b)
            for (int c = 0; c < b; ++c)
                for (int d = 0; d < c; ++d)
                    for (int e = 0; e < d; ++e) {
                        evaluator.reset();
                        for (const int card : {a, b, c, d, e})
                            evaluator.addCardValue(makeCard(kDeuce + card / kSuitCount, card % kSuitCount));
                        ++totals[static_cast<size_t>(evaluator.getPokerHand().type.value())];
                    }
    EXPECT_EQ(totals, (std::array{1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4}));
}

TEST(PokerEvaluator, PicksTheBestFiveInTheOrderAdded)
{
    using enum HandType;
    const std::tuple<Cards, HandType, Cards> cases[] = {
        {{0x29, 0x2A, 0x2E, 0x2C, 0x02, 0x2D, 0x2B}, ETYPE_ROYAL_FLUSH, {0x2A, 0x2E, 0x2C, 0x2D, 0x2B}},
        {{0x2A, 0x19, 0x18, 0x17, 0x16, 0x15, 0x1E}, ETYPE_STRAIT_FLUSH, {0x19, 0x18, 0x17, 0x16, 0x15}},
        {{0x07, 0x17, 0x27, 0x37, 0x04, 0x14, 0x0D}, ETYPE_FOUR_KIND, {0x07, 0x17, 0x27, 0x37, 0x0D}},
        {{0x04, 0x14, 0x24, 0x0C, 0x1C, 0x2C, 0x0E}, ETYPE_FULL_HOUSE, {0x14, 0x24, 0x0C, 0x1C, 0x2C}},
        {{0x04, 0x14, 0x24, 0x09, 0x19, 0x0C, 0x1C}, ETYPE_FULL_HOUSE, {0x04, 0x14, 0x24, 0x0C, 0x1C}},
        {{0x22, 0x24, 0x26, 0x28, 0x2A, 0x2C, 0x3E}, ETYPE_FLUSH, {0x24, 0x26, 0x28, 0x2A, 0x2C}},
        {{0x0E, 0x12, 0x23, 0x34, 0x05, 0x16}, ETYPE_STRAIGHT, {0x12, 0x23, 0x34, 0x05, 0x16}},
        {{0x0E, 0x12, 0x23, 0x34, 0x05, 0x1D}, ETYPE_STRAIGHT, {0x0E, 0x12, 0x23, 0x34, 0x05}},
        {{0x05, 0x16, 0x27, 0x38, 0x18, 0x09}, ETYPE_STRAIGHT, {0x05, 0x16, 0x27, 0x38, 0x09}},
        {{0x03, 0x13, 0x23, 0x05, 0x19, 0x2B, 0x3D}, ETYPE_THREE_KIND, {0x03, 0x13, 0x23, 0x2B, 0x3D}},
        {{0x0E, 0x1E, 0x09, 0x19, 0x25, 0x35, 0x03}, ETYPE_TW0_PAIRS, {0x0E, 0x1E, 0x09, 0x19, 0x35}},
        {{0x08, 0x18, 0x06, 0x16, 0x22, 0x32, 0x0D}, ETYPE_TW0_PAIRS, {0x08, 0x18, 0x06, 0x16, 0x0D}},
        {{0x02, 0x12, 0x24, 0x37, 0x09, 0x1B, 0x2D}, ETYPE_ONE_PAIRS, {0x02, 0x12, 0x09, 0x1B, 0x2D}},
        {{0x0C, 0x1D, 0x2E, 0x32, 0x03, 0x17, 0x29}, ETYPE_HIGH_CARD, {0x0C, 0x1D, 0x2E, 0x17, 0x29}},
    };
    for (const auto& [cards, type, best] : cases) {
        PokerEvaluator evaluator;
        add(evaluator, cards);
        const PokerHand hand = evaluator.getPokerHand();
        EXPECT_EQ(hand.type, type) << testing::PrintToString(cards);
        EXPECT_EQ(bytesOf(hand), best);
    }
}

TEST(PokerEvaluator, AnswersForLesserHandsAndSingleCards)
{
    using enum HandType;
    PokerEvaluator evaluator;
    add(evaluator, {0x15, 0x19, 0x2A, 0x18, 0x17, 0x16, 0x39});
    EXPECT_TRUE(
        evaluator.has(ETYPE_STRAIT_FLUSH) && evaluator.has(ETYPE_FLUSH) && evaluator.has(ETYPE_ONE_PAIRS));
    EXPECT_FALSE(evaluator.has(ETYPE_ROYAL_FLUSH) || evaluator.has(ETYPE_TW0_PAIRS));
    EXPECT_TRUE(evaluator.isNil(kTen, kClubs) && !evaluator.isNil(kTen, kHearts));
    EXPECT_EQ(bytesOf({.cards = evaluator.getSuitsByRank(9)}), (Cards{0x19, 0x39}));
    EXPECT_EQ(bytesOf({.cards = evaluator.getRanksBySuit(kClubs)}), (Cards{0x19, 0x18, 0x17, 0x16, 0x15}));
}

TEST(PokerEvaluator, RepeatsAndNonCardsMakeNoHand)
{
    PokerEvaluator evaluator;
    add(evaluator, {0x02, 0x13, 0x24, 0x35, 0x02, 0, kNoCard, 0x01, 0x0F, 0x46, 0x7FFF});
    const PokerHand hand = evaluator.getPokerHand();
    EXPECT_FALSE(hand.type);
    EXPECT_EQ(bytesOf(hand), (Cards{0x13, 0x24, 0x35, 0x02}));
}

TEST(PokerEvaluator, CollectsCardsAcrossEvaluationsUntilItIsReset)
{
    PokerEvaluator evaluator;
    add(evaluator, {0x02, 0x14, 0x27, 0x39, 0x0B, 0x1D});
    EXPECT_EQ(evaluator.getPokerHand().type, HandType::ETYPE_HIGH_CARD);
    // The deuce was no part of that hand.
    add(evaluator, {0x12});
    EXPECT_EQ(evaluator.getPokerHand().type, HandType::ETYPE_ONE_PAIRS);
    evaluator.reset();
    EXPECT_FALSE(evaluator.getPokerHand().type);
}

} // namespace
} // namespace gamehall
