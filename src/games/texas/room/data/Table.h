#pragma once

#include "VeskEngine/core/Object.h"
#include "games/texas/room/data/User.h"

#include <map>

namespace gamehall {

struct PublicCardDeal;
struct RoundEnd;
struct TableInfo;

/// The room model: what is known of the table during one visit. It follows the room events, and since it is
/// made before the views it has changed by the time they hear one. It sends nothing and shows nothing.
class Table : public Object {
public:
    static Table& getInstance();
    /// Harmless when there is none.
    static void releaseInstance();

    Table();

    // The players; each is null when there is no such player.
    UserPtr getUser(int mid) const;
    UserPtr getSitUser(int seatId) const;
    UserPtr getUserSelf() const;
    std::map<int, UserPtr> getAllSitUser() const;
    /// The seats keep their entries.
    void removeAllUser() { m_userList.clear(); }

    std::optional<int> getMidBySeatId(int seatId) const;
    std::optional<int> getSeatIdByMid(int mid) const;
    bool isSeat(int mid) const { return getSeatIdByMid(mid).has_value(); }
    int getSitUserNum() const { return static_cast<int>(m_seatList.size()); }
    /// The lowest free seat.
    std::optional<int> getEmptySeatId() const;
    /// The seat's place on the screen, counted from the local player's, which is 0.
    int getUISeatId(int seatId) const;
    int getMoveCount() const { return 0; }

    int getMaxCount() const { return m_maxCount; }
    void setMaxCount(int count) { m_maxCount = count; }
    int getRoomLevel() const { return m_roomLevel; }
    void setRoomLevel(int level) { m_roomLevel = level; }
    const std::string& getRoomName() const { return m_roomName; }
    /// Keeps what stands before the first "|".
    void setRoomName(std::string_view name);
    RoomStatus getRoomStatus() const { return m_roomStatus; }
    void setRoomStatus(RoomStatus status) { m_roomStatus = status; }
    /// The seconds that a countdown ring runs, which are a few more than the table's turn time.
    int getChipinTime() const;
    void setChipinTime(int seconds) { m_chipTime = seconds; }

    int64_t getSmallBlind() const { return m_smallBlind; }
    void setSmallBlind(int64_t money) { m_smallBlind = money; }
    int64_t getBigBlind() const { return m_bigBlind; }
    void setBigBlind(int64_t money) { m_bigBlind = money; }
    int64_t getMaxBuyChips() const { return m_maxBuyChips; }
    /// Also sets the smallest buy-in.
    void setMaxBuyChips(int64_t money);
    int64_t getMinBuyChips() const { return m_minBuyChips; }
    void setMinBuyChips(int64_t money) { m_minBuyChips = money; }

    // The views take these seats from ROOM_GAME_KEYSEAT; no event sets them here.
    int getDealerId() const { return m_dealerId; }
    void setDealerId(int seatId) { m_dealerId = seatId; }
    int getSmallBlindSeatId() const { return m_smallBlindSeatId; }
    void setSmallBlindSeatId(int seatId) { m_smallBlindSeatId = seatId; }
    int getBigBlindSeatId() const { return m_bigBlindSeatId; }
    void setBigBlindSeatId(int seatId) { m_bigBlindSeatId = seatId; }

    /// The card at position 1 to 5, or kNoCard.
    CardByte getPublicCard(int index) const;
    void setPublicCard(int index, CardByte card) { m_publicCard[index] = card; }
    /// Pot 1 is the main pot.
    int64_t getPoolMoneyById(int id) const;
    void setPoolById(int id, int64_t money);
    /// All the pots and the bets of the current round.
    int64_t getRealPoolsMoney() const;

    // The local player's latest turn; the state is Waiting until the first. The amount to call is what they
    // must add, while the raise limits are totals for the betting round.
    ChipinState getChipinState() const { return m_state; }
    void setChipinState(ChipinState state) { m_state = state; }
    int64_t getNeedCall() const { return m_needCall; }
    void setNeedCall(int64_t money) { m_needCall = money; }
    int64_t getMinNeedRaise() const { return m_minNeedRaise; }
    void setMinNeedRaise(int64_t money) { m_minNeedRaise = money; }
    int64_t getMaxNeedRaise() const { return m_maxNeedRaise; }
    void setMaxNeedRaise(int64_t money) { m_maxNeedRaise = money; }

private:
    void onLogin(const UserPtr& user);
    void onLogout(const UserPtr& user);
    void onSitUp(const UserPtr& user);
    void onUpdateUser(const UserRecord& record);
    void init(const TableInfo& info);
    void onRoundOver(const RoundEnd& round);
    void onPublicCard(const PublicCardDeal& deal);
    void setPools(const PrizePool& pools);

    /// Player ids by seat.
    std::map<int, int> m_seatList;
    /// Everyone in the room, seated or standing, by player id.
    std::map<int, UserPtr> m_userList;
    std::map<int, int64_t> m_seatRoundMoney;
    int m_moveId = 0;
    PrizePool m_poolList;
    PublicCards m_publicCard;

    int m_maxCount = kSeatCount;
    int m_roomLevel = 0;
    std::string m_roomName;
    RoomStatus m_roomStatus = RoomStatus::ROOM_UNKNOWN_STATUS;
    int m_chipTime = 0;
    int64_t m_smallBlind = 0;
    int64_t m_bigBlind = 0;
    int64_t m_maxBuyChips = 0;
    int64_t m_minBuyChips = 0;
    int m_dealerId = kNoSeat;
    int m_smallBlindSeatId = kNoSeat;
    int m_bigBlindSeatId = kNoSeat;

    ChipinState m_state = ChipinState::Waiting;
    int64_t m_needCall = 0;
    int64_t m_minNeedRaise = 0;
    int64_t m_maxNeedRaise = 0;
};

} // namespace gamehall
