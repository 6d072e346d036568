// What the events of TeaxsEvent carry, where it is neither a player nor a server message.
#pragma once

#include "VeskEngine/core/Object.h"
#include "games/texas/room/config/RoomTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace gamehall {

class Poker;

/// Either one blind, or a range in the order in which the activity named it.
struct BlindJump {
    std::optional<int> blind;
    std::optional<int> minBlind;
    std::optional<int> maxBlind;

    friend bool operator==(const BlindJump&, const BlindJump&) = default;
};

/// Some of the facts about the table; the fields that are present replace what was known.
struct TableInfo {
    std::optional<int> maxCount;
    std::optional<int> roomLevel;
    std::optional<std::string> roomName;
    /// Seconds for one turn.
    std::optional<int> totalTime;
    /// The small blind.
    std::optional<int64_t> smallMoney;
    /// The largest buy-in.
    std::optional<int64_t> roomBigMoney;
    std::optional<RoomStatus> roomStatus;
    std::optional<int> dealSeatId;
    /// The whole board: a position that it lacks has no card.
    std::optional<PublicCards> publicCard;
    /// The seat to show at the bottom of the screen.
    std::optional<int> moveId;
    /// All the pots.
    std::optional<PrizePool> prizePool;
};

struct PublicCardDeal {
    /// Only the positions being dealt.
    PublicCards cards;
    bool needAnim = false;
};

struct RoomError {
    /// For the toast bar.
    std::optional<std::string> str;
    /// With both, a dialog is shown.
    std::optional<std::string> title;
    std::optional<std::string> msg;
    bool needExit = false;
};

struct SeatSelection {
    /// kNoSeat puts every light out.
    int seatId = kNoSeat;
    bool show = false;
};

struct KeepSeatState {
    /// Absent when the server's broadcast meant nothing.
    std::optional<int> mid;
    bool isLeave = false;
    /// Seconds.
    int remainLeaveTime = 0;
};

struct WinTypeMark {
    int seatId = kNoSeat;
    /// The hand's name stands on the winner's background.
    bool isShowWinType = false;
};

/// The room view's public cards, position 1 first; empty where none was dealt yet.
using PublicCardViews = std::array<Ref<Poker>, kPublicCardCount>;

struct WinCardLift {
    int seatId = kNoSeat;
    PublicCardViews commCards;
    /// Only put lifted cards back.
    bool isStopMove = false;
};

/// The segments of the button disc.
enum class DiscKey { Centre, Up, Down, Left, Right };

struct DiscButtons {
    struct Centre {
        bool enable = false;
        std::string text1;
        std::string text2;
        std::string text3;
    };
    struct Arrow {
        bool enable = false;
        std::string text;
    };
    std::optional<Centre> centre;
    /// Up, down, left and right; a shorter list leaves the later arrows as they are.
    std::vector<Arrow> arrows;
};

/// The items of the status bar and the room menu.
enum class RoomMenuIndex { StandUp = 2, Lobby = 3, ChangeTable = 4, HandChart = 5, Tutorial = 7 };

/// A red packet shared out at the table.
struct LuckyMoneyShare {
    struct Receiver {
        int seatId = kNoSeat;
        int luckyMoney = 0;
    };
    int fromSeatId = kNoSeat;
    std::vector<Receiver> toUsers;
    bool hasGril = true;
    /// Who got most; kNoSeat when the dealer did.
    int luckySeatId = kNoSeat;
    int girlFee = 0;
    /// The local player's coins before, and their share, when they got one.
    std::optional<int64_t> startMoney;
    std::optional<int64_t> addMoney;
};

} // namespace gamehall
