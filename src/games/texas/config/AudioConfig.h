// The poker module's sound keys.
#pragma once

#include <string>
#include <string_view>

namespace gamehall::AudioConfig::Texas {

/// A family of sounds whose keys end in a number: `Call(sex)`.
struct Numbered {
    std::string_view stem;

    std::string operator()(int number) const { return std::string(stem) + std::to_string(number); }
};

inline constexpr std::string_view BGM_ROOM = "games/texas/music/Audio_Room_Back";
inline constexpr std::string_view GameStart = "games/texas/effect/Start";
inline constexpr std::string_view DealCard = "games/texas/effect/dealcard";
/// A public card turns over.
inline constexpr std::string_view Dealcardchange = "games/texas/effect/dealcardchange";
/// The betting panel opens.
inline constexpr std::string_view ActionTip = "games/texas/effect/hurry";
inline constexpr std::string_view Movechips = "games/texas/effect/movechips";
inline constexpr std::string_view Foucs = "games/texas/effect/focus";
inline constexpr std::string_view OwnChip = "games/texas/effect/ownchip";
inline constexpr std::string_view Pass = "games/texas/effect/pass";
/// Numbered 1 to 25.
inline constexpr Numbered GirlFee{"games/texas/effect/girlfee/"};

// Numbered by the acting player's sex.
inline constexpr Numbered Allin{"games/texas/effect/voices/allin_"};
inline constexpr Numbered Call{"games/texas/effect/voices/call_"};
inline constexpr Numbered Check{"games/texas/effect/voices/check_"};
inline constexpr Numbered Fold{"games/texas/effect/voices/fold_"};
inline constexpr Numbered Raise{"games/texas/effect/voices/raise_"};

} // namespace gamehall::AudioConfig::Texas
