#include "games/texas/room/config/ResPokerConfig.h"

#include <array>
#include <string_view>

#include <fmt/core.h>

namespace gamehall::ResPokerConfig {
namespace {

std::string_view suitName(CardByte card)
{
    constexpr std::array<std::string_view, kSuitCount> kNames{"diamonds", "club", "hearts", "spade"};
    return kNames.at(static_cast<size_t>(cardSuit(card)));
}

std::string rankName(CardByte card)
{
    const int rank = cardRank(card);
    return rank < kJack ? std::to_string(rank) : std::string(1, "JQKA"[rank - kJack]);
}

} // namespace

std::string rankFrame(CardByte card)
{
    return fmt::format("{}_{}.png", isBlackSuit(cardSuit(card)) ? "black" : "red", rankName(card));
}

std::string suitFrame(CardByte card)
{
    return fmt::format("{}_small.png", suitName(card));
}

std::string centreFrame(CardByte card)
{
    if (cardRank(card) < kJack || cardRank(card) == kAce)
        return fmt::format("{}_big.png", suitName(card));
    // The sheets name a figure by the opposite of its suit's colour.
    return fmt::format("{}_{}_man.png", isBlackSuit(cardSuit(card)) ? "red" : "black", rankName(card));
}

} // namespace gamehall::ResPokerConfig
