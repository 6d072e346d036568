// How long the room's animations take, in milliseconds.
#pragma once

#include <array>

namespace gamehall::AnimTimeConfig {

/// One hole card, from the dealer to a seat.
inline constexpr int dealCardTime = 100;
/// A folded hand, back to the dealer.
inline constexpr int foldCardTime = 1000;
/// The bets of a round into the main pot, and the pause before.
inline constexpr int chipsToPool = 800;
inline constexpr int chipsToPoolDelay = 500;
/// A bet, from the player to their bet stack.
inline constexpr int addChipsTime = 250;
/// A pot to its winner, and the pause before.
inline constexpr int assginChipsTime = 500;
inline constexpr int winAnimDelay = 50;
/// A card from the dealer to the board.
inline constexpr int cardToPublic = 150;
/// One beat of the dealer's heart.
inline constexpr int girlHeartTime = 500;
/// A tip to the dealer.
inline constexpr int girlFeeMoveChip = 1500;

struct PublicCardTimes {
    int moveTime = 0;
    int openTime = 0;
};
/// Position 1 first. The flop slides out of the first slot; the turn and the river only turn over.
inline constexpr std::array<PublicCardTimes, 5> showPulibcCard{
    {{100, 100}, {100, 100}, {100, 100}, {.openTime = 100}, {.openTime = 100}}};

struct OtherWinTimes {
    int showAnimTime = 0;
    int showTextTime = 0;
};
inline constexpr OtherWinTimes AnimShowOtherWin{.showAnimTime = 1000, .showTextTime = 3000};

} // namespace gamehall::AnimTimeConfig
