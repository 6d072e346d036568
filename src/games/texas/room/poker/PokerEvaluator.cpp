#include "games/texas/room/poker/PokerEvaluator.h"

#include "platform/Log.h"

#include <bit>
#include <initializer_list>

namespace gamehall {
namespace {

/// Bit n stands for the card whose byte is n.
using CardSet = uint64_t;

constexpr int kHandSize = 5;
constexpr int kLowAce = 1;

constexpr CardSet ofCard(const PokerCard& card)
{
    return CardSet{1} << makeCard(card.rank, card.suit);
}

constexpr CardSet ofRank(int rank)
{
    return CardSet{0x0001'0001'0001'0001} << (rank == kLowAce ? kAce : rank);
}

constexpr CardSet ofSuit(int suit)
{
    return CardSet{0xFFFF} << makeCard(0, suit);
}

CardSet ofCards(const std::vector<PokerCard>& cards)
{
    CardSet set = 0;
    for (const PokerCard& card : cards)
        set |= ofCard(card);
    return set;
}

/// The `count` cards with the highest bytes: the highest ranks of one suit, or the highest suits of one rank.
CardSet highest(CardSet cards, int count)
{
    while (std::popcount(cards) > count)
        cards &= cards - 1;
    return cards;
}

// Each finder gives the five cards of its hand, or none.

CardSet findStraight(CardSet cards)
{
    CardSet run = 0;
    for (int rank = kAce; rank >= kLowAce; --rank) {
        const CardSet card = highest(cards & ofRank(rank), 1);
        run = card ? run | card : 0;
        if (std::popcount(run) == kHandSize)
            return run;
    }
    return 0;
}

/// The hand that `find` sees in the first suit that has one.
template <class Finder>
CardSet findSuited(CardSet cards, Finder find)
{
    for (int suit = 0; suit < kSuitCount; ++suit) {
        const CardSet suited = cards & ofSuit(suit);
        if (const CardSet hand = std::popcount(suited) >= kHandSize ? find(suited) : 0)
            return hand;
    }
    return 0;
}

CardSet findFlush(CardSet cards)
{
    return findSuited(cards, [](CardSet suited) { return highest(suited, kHandSize); });
}

CardSet findStraightFlush(CardSet cards)
{
    return findSuited(cards, findStraight);
}

CardSet findRoyalFlush(CardSet cards)
{
    return findStraightFlush(
        cards & (ofRank(kTen) | ofRank(kJack) | ofRank(kQueen) | ofRank(kKing) | ofRank(kAce)));
}

/// Fills each group, largest first, from the highest rank not used yet that has enough cards.
template <int... GroupSizes>
CardSet findGroups(CardSet cards)
{
    CardSet hand = 0;
    for (const int size : {GroupSizes...}) {
        int rank = kAce;
        while (rank >= kDeuce && std::popcount(cards & ofRank(rank)) < size)
            --rank;
        if (rank < kDeuce)
            return 0;
        hand |= highest(cards & ofRank(rank), size);
        cards &= ~ofRank(rank);
    }
    return hand;
}

struct HandTest {
    HandType type;
    CardSet (*find)(CardSet cards);
};

constexpr HandTest kTests[] = {
    {HandType::ETYPE_ROYAL_FLUSH, findRoyalFlush},
    {HandType::ETYPE_STRAIT_FLUSH, findStraightFlush},
    {HandType::ETYPE_FOUR_KIND, findGroups<4, 1>},
    {HandType::ETYPE_FULL_HOUSE, findGroups<3, 2>},
    {HandType::ETYPE_FLUSH, findFlush},
    {HandType::ETYPE_STRAIGHT, findStraight},
    {HandType::ETYPE_THREE_KIND, findGroups<3, 1, 1>},
    {HandType::ETYPE_TW0_PAIRS, findGroups<2, 2, 1>},
    {HandType::ETYPE_ONE_PAIRS, findGroups<2, 1, 1, 1>},
    {HandType::ETYPE_HIGH_CARD, findGroups<1, 1, 1, 1, 1>},
};

} // namespace

void PokerEvaluator::addCard(PokerCard card)
{
    if (!isCard(card.rank, card.suit))
        return;
    std::erase_if(m_cards, [&](const PokerCard& held) { return ofCard(held) == ofCard(card); });
    m_cards.push_back(std::move(card));
}

void PokerEvaluator::addCardValue(CardByte card)
{
    addCard({.rank = cardRank(card), .suit = cardSuit(card)});
}

PokerHand PokerEvaluator::getPokerHand() const
{
    const CardSet held = ofCards(m_cards);

    PokerHand hand{.cards = m_cards};
    for (const HandTest& test : kTests) {
        if (const CardSet found = test.find(held)) {
            hand.type = test.type;
            std::erase_if(hand.cards, [&](const PokerCard& card) { return !(found & ofCard(card)); });
            break;
        }
    }
    return hand;
}

bool PokerEvaluator::has(HandType type) const
{
    const HandTest* test = std::ranges::find(kTests, type, &HandTest::type);
    return test != std::end(kTests) && test->find(ofCards(m_cards)) != 0;
}

bool PokerEvaluator::isNil(int rank, int suit) const
{
    return std::ranges::none_of(
        m_cards, [&](const PokerCard& card) { return card.rank == rank && card.suit == suit; });
}

std::vector<PokerCard> PokerEvaluator::getSuitsByRank(int rank) const
{
    std::vector<PokerCard> cards = m_cards;
    std::erase_if(cards, [rank](const PokerCard& card) { return card.rank != rank; });
    return cards;
}

std::vector<PokerCard> PokerEvaluator::getRanksBySuit(int suit) const
{
    std::vector<PokerCard> cards = m_cards;
    std::erase_if(cards, [suit](const PokerCard& card) { return card.suit != suit; });
    std::ranges::sort(cards, std::greater(), &PokerCard::rank);
    return cards;
}

void PokerEvaluator::test()
{
    PokerEvaluator evaluator;
    for (const CardByte card : {0x3E, 0x2E, 0x1D, 0x0D, 0x39, 0x25, 0x12})
        evaluator.addCardValue(card);
    const PokerHand hand = evaluator.getPokerHand();
    logInfo("hand type {}", static_cast<int>(hand.type.value()));
    for (const PokerCard& card : hand.cards)
        logInfo("rank {}, suit {}", card.rank, card.suit);
}

} // namespace gamehall
