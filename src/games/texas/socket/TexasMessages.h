// The records of the poker protocol: what the server's messages hold and what the client's requests carry.
// Throughout, `money` is a player's chips on the table and `totalMoney` all their coins, those chips
// included.
#pragma once

#include "games/texas/room/config/RoomTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gamehall {

/// A player as a room snapshot lists them, or as they are announced on entering.
struct RoomPlayer {
    int mid = 0;
    int seatId = 0;
    PlayState playFlag{};
    /// The player's base information as JSON text.
    std::string userInfo;
    int64_t totalMoney = 0;
    int64_t money = 0;
    /// Only in a rejoin.
    std::optional<bool> isFold;
    std::optional<int64_t> roundMoney;
};

/// The dealer and the blinds. On entering a room the seats are not known and read kNoSeat.
struct KeySeatInfo {
    int dealSeatId = kNoSeat;
    int smallSeatId = kNoSeat;
    int64_t smallMoney = 0;
    int bigSeatId = kNoSeat;
    int64_t bigMoney = 0;
};

/// The turn that was running at a rejoin.
struct TurnInProgress {
    int svrSeatId = 0;
    int svrTime = 0;
    int64_t betMoney = 0;
    int64_t smallBet = 0;
    int64_t bigBet = 0;
    int64_t maxRoundChip = 0;
};

/// The room on entering it or on rejoining it. The optional fields come only with a rejoin, and then only
/// when the hand has got that far.
struct RoomSnapshot {
    int maxCount = 0;
    int roomLevel = 0;
    std::optional<std::string> roomName;
    RoomStatus roomStatus{};
    /// The largest buy-in.
    int64_t roomBigMoney = 0;
    /// Seconds for one turn.
    int totalTime = 0;

    // The local player.
    int seatId = 0;
    PlayState playFlag{};
    int64_t totalMoney = 0;
    int64_t money = 0;
    std::optional<bool> isFold;
    std::optional<int64_t> roundMoney;
    std::optional<CardByte> oneCard;
    std::optional<CardByte> twoCard;

    std::vector<RoomPlayer> playerInfo;
    KeySeatInfo keySeats;
    std::optional<PrizePool> prizePool;
    std::optional<RoomStatus> publicType;
    std::optional<PublicCards> publicCard;
    std::optional<TurnInProgress> turn;
};

struct RoomLoginError {
    LoginErrorType errorType{-1};
};

struct GameExist {
    int gameId = -1;
    int tableId = -1;
    /// 0 when the game is over or never was.
    int severId = -1;
};

struct PlayerLogout {
    int userId = 0;
};

struct SitFailed {
    SitDownErrorType error{};
};

struct UserSit {
    int seatId = 0;
    /// Absent in the answer to the local player's own request.
    std::optional<int> mid;
    int64_t totalMoney = 0;
    int64_t money = 0;
    PlayState playFlag{};
};

struct UserStand {
    int seatId = 0;
    int64_t money = 0;
};

enum class LeaveSeatAction { Hold = 1, Return = 2 };

struct LeaveSeatReply {
    int mid = 0;
    /// 0 on success. A reply cut before it is no success.
    std::optional<int> ret;
    /// Absent when the message ends before it.
    std::optional<LeaveSeatAction> action;
};

struct LeaveSeatBroadcast {
    int mid = 0;
    LeaveSeatAction action{};
    /// Seconds.
    int remainLeaveTime = 0;
};

struct PlayerInfoReply {
    int retCode = 0;
    int uid = 0;
    std::string userInfo;
    int winCount = 0;
    int loseCount = 0;
};

struct HandStart {
    struct Player {
        int seatId = 0;
        int64_t totalMoney = 0;
        int64_t money = 0;
        int64_t betMoney = 0;
    };
    RoomStatus roomStatus{};
    int dealSeatId = 0;
    std::vector<Player> playerInfo;
};

struct DealPreflop {
    CardByte card1 = 0;
    CardByte card2 = 0;
};

/// The flop, the turn or the river.
struct DealPublic {
    PublicCards cards;
    /// An all-in came before this deal.
    bool delayFlag = false;
};

struct StartChipin {
    int betSeatId = 0;
    /// What a call adds.
    int64_t betMoney = 0;
    /// The smallest and the largest raise, as totals for the betting round.
    int64_t smallMoney = 0;
    int64_t bigMoney = 0;
    int64_t maxRoundChip = 0;
};

struct UserAction {
    int seatId = 0;
    BetType iOptType{};
    /// What this action puts in.
    int64_t betMoney = 0;
    int64_t money = 0;
    /// The player's bets of this round so far.
    int64_t roundMoney = 0;
};

struct RoundEnd {
    /// The number of side pots.
    int nPot = 0;
    PrizePool prizePool;
};

struct ShowPreflop {
    struct Player {
        int seatId = 0;
        CardByte oneCard = 0;
        CardByte twoCard = 0;
        /// The cards are shown.
        bool response = false;
    };
    std::vector<Player> playerInfo;
};

struct PotWinner {
    int seatId = 0;
    /// After the payout.
    int64_t money = 0;
    CardByte oneCard = 0;
    CardByte twoCard = 0;
    HandType handType{};
    std::array<CardByte, 5> best{};
};

/// The payout of one pot.
struct PotAward {
    /// 0 is the main pot.
    int nPot = 0;
    int64_t poolMoney = 0;
    /// How many players have not folded.
    int playCard = 0;
    /// The best hand among the winners.
    HandType cardType{};
    std::vector<PotWinner> winPlay;
};

struct UserUpdateExp {
    struct Player {
        int seatId = 0;
        int addExp = 0;
    };
    std::vector<Player> playerInfo;
};

/// The end of a hand, with the local player's coins.
struct HandEnd {
    int tableId = 0;
    int gameCount = 0;
    int64_t totalMoney = 0;
    int64_t money = 0;
};

/// The local player's summary of a stay at the table.
struct GameOverSettle {
    int uid = 0;
    /// Coins won, or lost when below 0.
    int64_t changeMoney = 0;
    /// Hands played, joined, shown down and won.
    int roundNum = 0;
    int incomingNum = 0;
    int showCardNum = 0;
    int roundwin = 0;
};

struct FeeBroadcast {
    enum class Result { Success, Standing, TooFewCoins };
    Result retCode{};
    int mid = 0;
    int64_t totalMoney = 0;
    int64_t money = 0;
    int tipMoney = 0;
};

struct AutoBuyChips {
    int mid = 0;
    int64_t money = 0;
    int64_t totalMoney = 0;
};

struct BuyChipResult {
    int retCode = 0;
    int64_t buyMoney = 0;
};

struct AddMoney {
    int64_t addMoney = 0;
    int64_t totalMoney = 0;
    int64_t money = 0;
    int mid = 0;
};

struct LuckyMoneyReply {
    /// Absent when the message is empty.
    std::optional<int> ret;
};

struct LuckyMoneyBroadcast {
    struct Receiver {
        int mid = 0;
        int64_t totalMoney = 0;
        int luckyMoney = 0;
    };
    int fromMid = 0;
    int64_t totalMoney = 0;
    int sendLuckymoney = 0;
    std::vector<Receiver> toUsers;
    /// The dealer's share.
    int girlFee = 0;
};

struct LuckyMoneyConfig {
    int lucky_money_open = 0;
    std::string lucky_money_list;
};

struct RejoinRequest {
    int roomId = 0;
    int mid = 0;
    std::string key;
    std::string userInfo;
};

struct BetRequest {
    /// Fold, check, call or raise.
    BetType type{};
    /// What a call adds, or the total for the round that a raise makes.
    int64_t money = 0;

    friend bool operator==(const BetRequest&, const BetRequest&) = default;
};

struct SitRequest {
    /// kNoSeat leaves the choice to the server.
    int seatId = kNoSeat;
    int64_t buyChipsNum = 0;
};

struct BuyChipRequest {
    bool autoBuy = false;
    int64_t money = 0;
};

} // namespace gamehall
