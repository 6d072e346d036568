// The names of the frames from which a card's face is built. They are the same in every card sheet.
#pragma once

#include "games/texas/room/poker/CardByte.h"

#include <string>

namespace gamehall::ResPokerConfig {

// Each takes one of the 52 cards.

/// The rank, in the suit's colour.
std::string rankFrame(CardByte card);
/// The small suit under the rank.
std::string suitFrame(CardByte card);
/// The large suit, or the figure of a jack, queen or king.
std::string centreFrame(CardByte card);

} // namespace gamehall::ResPokerConfig
