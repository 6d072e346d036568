#include "server/poker/Cards.h"

#include <algorithm>
#include <bit>

namespace gamehall::server {
namespace {

constexpr int kSuits = 4;
constexpr int kLowestRank = 2;
constexpr int kAce = 14;

/// Bit n stands for rank n.
using RankSet = uint32_t;

int highestRank(RankSet ranks)
{
    return static_cast<int>(std::bit_width(ranks)) - 1;
}

/// The top rank of the highest straight, or 0.
int straightTop(RankSet ranks)
{
    const RankSet run = ranks | (ranks >> kAce << 1); // The ace also counts as a one.
    const RankSet tops = run & run << 1 & run << 2 & run << 3 & run << 4;
    return tops ? highestRank(tops) : 0;
}

/// Picks the deciding ranks of a hand in turn, each rank once.
class Kickers {
public:
    Kickers& take(RankSet from, int count = 1)
    {
        for (; count > 0; --count) {
            const int rank = highestRank(from & ~m_taken);
            m_taken |= 1U << rank;
            m_packed = m_packed << 4 | rank;
        }
        return *this;
    }
    HandRank as(HandType type) const { return {type, m_packed}; }

private:
    RankSet m_taken = 0;
    uint32_t m_packed = 0;
};

} // namespace

std::vector<Card> fullDeck()
{
    std::vector<Card> deck;
    for (int suit = 0; suit < kSuits; ++suit) {
        for (int rank = kLowestRank; rank <= kAce; ++rank)
            deck.push_back(static_cast<Card>(suit << 4 | rank));
    }
    return deck;
}

std::vector<Card> shuffledDeck(Random& random)
{
    std::vector<Card> deck = fullDeck();
    std::ranges::shuffle(deck, random);
    return deck;
}

HandRank rankHand(std::span<const Card> cards)
{
    RankSet bySuit[kSuits] = {};
    RankSet singles = 0, pairs = 0, trips = 0, quads = 0; // The ranks held at least that often.
    for (const Card card : cards) {
        const RankSet rank = 1U << (card & 0xF);
        bySuit[card >> 4] |= rank;
        quads |= trips & rank;
        trips |= pairs & rank;
        pairs |= singles & rank;
        singles |= rank;
    }
    RankSet flush = 0;
    for (const RankSet suit : bySuit) {
        if (std::popcount(suit) >= 5)
            flush = suit;
    }

    if (const int top = straightTop(flush))
        return Kickers().take(1U << top).as(top == kAce ? HandType::RoyalFlush : HandType::StraightFlush);
    if (quads)
        return Kickers().take(quads).take(singles).as(HandType::FourOfAKind);
    if (trips && std::popcount(pairs) >= 2)
        return Kickers().take(trips).take(pairs).as(HandType::FullHouse);
    if (flush)
        return Kickers().take(flush, 5).as(HandType::Flush);
    if (const int top = straightTop(singles))
        return Kickers().take(1U << top).as(HandType::Straight);
    if (trips)
        return Kickers().take(trips).take(singles, 2).as(HandType::ThreeOfAKind);
    if (std::popcount(pairs) >= 2)
        return Kickers().take(pairs, 2).take(singles).as(HandType::TwoPairs);
    if (pairs)
        return Kickers().take(pairs).take(singles, 3).as(HandType::OnePair);
    return Kickers().take(singles, 5).as(HandType::HighCard);
}

BestHand bestHand(const HoleCards& hole, std::span<const Card> board)
{
    std::vector<Card> cards(hole.begin(), hole.end());
    cards.insert(cards.end(), board.begin(), board.end());

    BestHand best{rankHand(cards)};
    // Some card can always go without lowering the rank, until five are left.
    for (size_t i = 0; cards.size() > best.cards.size();) {
        std::vector<Card> fewer = cards;
        fewer.erase(fewer.begin() + static_cast<ptrdiff_t>(i));
        if (rankHand(fewer) == best.rank)
            cards = std::move(fewer);
        else
            ++i;
    }
    std::ranges::copy(cards, best.cards.begin());
    return best;
}

} // namespace gamehall::server
