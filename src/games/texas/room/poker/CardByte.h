// A playing card as one number, the same on the wire, in the room model and in the views: the high four bits
// are the suit, the low four the rank.
#pragma once

namespace gamehall {

/// 0 and less mean that there is no card.
using CardByte = int;

/// A card that is not dealt, or that the player may not see.
inline constexpr CardByte kNoCard = -1;

enum CardSuit : int { kDiamonds, kClubs, kHearts, kSpades };
inline constexpr int kSuitCount = 4;

/// The ranks 2 to 10 are their own numbers.
enum CardRank : int { kDeuce = 2, kTen = 10, kJack, kQueen, kKing, kAce };

constexpr int cardSuit(CardByte card)
{
    return card >> 4;
}

constexpr int cardRank(CardByte card)
{
    return card & 0x0F;
}

constexpr CardByte makeCard(int rank, int suit)
{
    return suit << 4 | rank;
}

constexpr bool isBlackSuit(int suit)
{
    return suit % 2 != 0;
}

/// Whether this is one of the 52 cards.
constexpr bool isCard(int rank, int suit)
{
    return rank >= kDeuce && rank <= kAce && suit >= kDiamonds && suit <= kSpades;
}

constexpr bool isCard(CardByte card)
{
    return isCard(cardRank(card), cardSuit(card));
}

} // namespace gamehall
