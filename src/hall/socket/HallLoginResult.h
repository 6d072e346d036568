#pragma once

namespace gamehall {

/// The hall server's answer to a login: the game and the match in which the user is still seated. Where there
/// is none, every field is -1.
struct HallLoginResult {
    struct GameInfo {
        int gameId = -1;
        int svid = -1;
        int roomId = -1;
        int roomLevel = -1;

        friend bool operator==(const GameInfo&, const GameInfo&) = default;
    };
    struct MatchInfo {
        int gameId = -1;
        int matchId = -1;
        int svid = -1;

        friend bool operator==(const MatchInfo&, const MatchInfo&) = default;
    };

    GameInfo gameInfo;
    MatchInfo matchInfo;

    friend bool operator==(const HallLoginResult&, const HallLoginResult&) = default;
};

} // namespace gamehall
