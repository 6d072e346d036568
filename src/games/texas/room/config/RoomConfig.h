// Where things lie on the six-seat table, in layout units, and the texts for the room's numbers.
#pragma once

#include "games/texas/room/config/RoomTypes.h"
#include "platform/render/Geometry.h"

#include <array>
#include <string>
#include <string_view>

namespace gamehall::RoomConfig {

/// All three places are absolute.
struct SeatPlace {
    Point pos;
    Point banker;
    Point chipView;
    /// The card backs, relative to the seat, and their angle in degrees.
    Rect handCardView;
    double handCardAngle = 0;
};

/// By display seat (Table::getUISeatId). Display seat 0 moves to mySeatPos once the local player sits on it.
/// The two upper side seats put their bets towards the pot, since the seats below them have theirs there. The
/// two sides mirror each other, which keeps the right middle seat's bet on the screen and the two bets of the
/// upper left apart.
inline constexpr std::array<SeatPlace, kSeatCount> playerView{{
    {{1147, 332}, {1101, 379}, {1107, 464}, {180, 65, 44, 48}, -45},
    {{28, 332}, {147, 379}, {173, 464}, {70, 170, 44, 48}, -61},
    {{118, 172}, {240, 262}, {262, 340}, {8, 154, 44, 48}, 15},
    {{305, 104}, {380, 260}, {353, 290}, {-57, 75, 44, 48}, 47},
    {{870, 104}, {866, 260}, {927, 290}, {-18, 15, 44, 48}, 90},
    {{1067, 172}, {1008, 262}, {1018, 340}, {150, 15, 44, 48}, -90},
}};

constexpr Point chipsPos(size_t displaySeat)
{
    return playerView.at(displaySeat).pos + playerView.at(displaySeat).chipView;
}

struct OwnPlace {
    /// Where the local player's tips start and their winnings land.
    Point chipPos;
    Point chipView;
    Point banker;
    std::array<Point, 2> handCardView;
};

inline constexpr Point mySeatPos{590, 575};
inline constexpr OwnPlace myPlayerView{
    .chipPos{640, 630}, .chipView{648, 522}, .banker{558, 496}, .handCardView{{{690, 594}, {740, 594}}}};

/// The top left corners of the public cards, position 1 first.
inline constexpr std::array<Point, kPublicCardCount> commonCardPos{
    {{355, 341}, {463, 341}, {572, 341}, {682, 341}, {788, 341}}};
/// The pot stacks, the main pot first.
inline constexpr std::array<Point, kPotCount> poolsViewPos{
    {{625, 280}, {530, 280}, {743, 280}, {449, 280}, {824, 280}}};
/// Where dealt cards start and folded cards end.
inline constexpr Point dealPos{626, 258};

/// The beam that points at the player whose turn it is.
struct ActionLight {
    Point pos;
    std::string_view image;
};

inline constexpr ActionLight myActionLight{{582, 354}, "games/texas/room/light/light1_6.png"};
/// By display seat.
inline constexpr std::array<ActionLight, kSeatCount> actionLight{{
    {{630, 352}, "games/texas/room/light/light7_6.png"},
    {{148, 352}, "games/texas/room/light/light2_6.png"},
    {{191, 251}, "games/texas/room/light/light3_6.png"},
    {{386, 201}, "games/texas/room/light/light4_6.png"},
    {{641, 201}, "games/texas/room/light/light5_6.png"},
    {{623, 251}, "games/texas/room/light/light6_6.png"},
}};

/// A card back in flight.
inline constexpr Size dealCardSize{46, 63};
inline constexpr std::array<Point, 2> handCard{{{0, 0}, {30, 0}}};
inline constexpr std::array<Point, 2> handCard2{{{3, 35}, {32, 48}}};
constexpr Size handCardSize(double layoutScale)
{
    return Size{85, 73} / layoutScale;
}
inline constexpr Point cardTypePos{622, 434};
inline constexpr std::array<Point, 2> NoticeFramPos{{{774, 11}, {1019, 11}}};
inline constexpr Size seatSize{130, 130};
inline constexpr Size selfSeatSize{172, 172};
inline constexpr Rect loadingProcessBar{784, 560, 480, 102};

namespace viewLevel {
inline constexpr int COMMONCARD = 10;
inline constexpr int PLAYER = 11;
inline constexpr int CHIPPOOLVIEW = 12;
inline constexpr int DEALCARDVIEW = 12;
inline constexpr int CHIPINSEEKBAR = 13;
inline constexpr int MOVEVIEW = 20;
inline constexpr int PLAYERINFOPOP = 30;
inline constexpr int TREASURECHESTPOP = 30;
inline constexpr int POPWINDOW = 100;
inline constexpr int QUICKFLOP = 110;
inline constexpr int CHATVIEW = 120;
inline constexpr int CHATVIEWCLOSE = 121;
inline constexpr int TOPVIEW = 190;
} // namespace viewLevel

inline constexpr std::string_view cardTypeString[] = {"str_card_type_zp", "str_card_type_gp",
    "str_card_type_dz", "str_card_type_ld", "str_card_type_st", "str_card_type_sz", "str_card_type_th",
    "str_card_type_hl", "str_card_type_sty", "str_card_type_ths", "str_card_type_hjths"};

/// The quick-raise labels, by QuickButtonInfo::type less one.
inline constexpr std::string_view QuickButtonConf[3][3] = {
    {"1/2底池", "1底池", "All in"}, {"3倍大盲", "5倍大盲", "All in"}, {"3倍加注", "5倍加注", "All in"}};

/// The name of a hand; empty for a number that is no hand type.
std::string CardType(HandType type);
std::string loginErrorText(LoginErrorType error);
std::string sitErrorText(SitDownErrorType error);

} // namespace gamehall::RoomConfig
