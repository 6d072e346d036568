#pragma once

#include "VeskEngine/core/Object.h"
#include "games/texas/room/config/RoomTypes.h"

#include <optional>
#include <vector>

namespace gamehall {

class Poker;

struct PokerCard {
    int rank = 0;
    int suit = 0;
    /// The view that shows the card, so that a result leads back to the cards to light.
    Ref<Poker> poker;
};

struct PokerHand {
    /// Absent with fewer than five different cards.
    std::optional<HandType> type;
    /// The five cards of the hand, or all the cards when there is none, in the order in which they were
    /// added.
    std::vector<PokerCard> cards;
};

/// Finds the best hand among the cards added since the last reset(). It serves the display only: the server
/// decides who wins.
class PokerEvaluator {
public:
    void reset() { m_cards.clear(); }
    /// A card added again replaces the earlier one. Anything but one of the 52 cards is ignored.
    void addCard(PokerCard card);
    void addCardValue(CardByte card);
    PokerHand getPokerHand() const;

    /// Whether five of the cards make this hand, whatever better one they may make.
    bool has(HandType type) const;
    /// True when that card has not been added.
    bool isNil(int rank, int suit) const;
    std::vector<PokerCard> getSuitsByRank(int rank) const;
    /// From the ace down.
    std::vector<PokerCard> getRanksBySuit(int suit) const;

    /// Logs the evaluation of a sample hand.
    static void test();

private:
    std::vector<PokerCard> m_cards;
};

} // namespace gamehall
