#pragma once

#include "games/texas/room/data/UserRecord.h"

#include <memory>
#include <vector>

namespace gamehall {

/// One player in the poker room: looks, money, place in the hand and statistics.
class User {
public:
    explicit User(const UserRecord& record = {});
    User(const User&) = delete;
    User& operator=(const User&) = delete;
    virtual ~User() = default;

    /// Takes the fields that the record has.
    void init(const UserRecord& record);
    /// Takes the player's cards away.
    virtual void clear();

    int getMid() const { return m_mid; }
    void setMid(int mid) { m_mid = mid; }
    const std::string& getNickName() const { return m_nickName; }
    void setNickName(std::string nickName) { m_nickName = std::move(nickName); }
    std::optional<int> getSex() const { return m_sex; }
    void setSex(int sex) { m_sex = sex; }
    /// The avatar's id, when the player has one.
    std::optional<int> getIcon() const { return m_icon; }
    void setIcon(int icon) { m_icon = icon; }

    /// Chips on the table that are not bet yet.
    int64_t getBuyMoney() const { return m_buyMoney; }
    void setBuyMoney(int64_t money) { m_buyMoney = money; }
    /// Chips bet in the current betting round.
    int64_t getChipMoney() const { return m_chipMoney; }
    void setChipMoney(int64_t money) { m_chipMoney = money; }
    int64_t getRoundChip() const { return m_roundChip; }
    void setRoundChip(int64_t money) { m_roundChip = money; }
    virtual int64_t getTotalMoney() const { return m_totalMoney.value_or(0); }
    /// False until a record has told the total.
    virtual bool hasTotalMoney() const { return m_totalMoney.has_value(); }
    virtual void setTotalMoney(int64_t money) { m_totalMoney = money; }
    int64_t getDiamond() const { return m_diamond; }
    void setDiamond(int64_t diamond) { m_diamond = diamond; }

    int getSeatId() const { return m_seatId; }
    void setSeatId(int seatId) { m_seatId = seatId; }
    bool getIsSeat() const { return m_isSeat; }
    void setIsSeat(bool isSeat) { m_isSeat = isSeat; }
    PlayState getPlayState() const { return m_state; }
    void setPlayState(PlayState state) { m_state = state; }
    bool getIsFold() const { return m_isFold; }
    void setIsFold(bool isFold) { m_isFold = isFold; }
    /// In the hand and not folded.
    bool isPlaying() const { return m_state == PlayState::PLAY_STATUS && !m_isFold; }
    /// Whether the player is away and holds the seat.
    bool getIsLeave() const { return m_isLeave; }
    void setIsLeave(bool isLeave) { m_isLeave = isLeave; }
    /// Seconds for which the seat is still held.
    int getRemainLeaveTime() const { return m_remainLeaveTime; }
    void setRemainLeaveTime(int seconds) { m_remainLeaveTime = seconds; }

    CardByte getCard1() const { return m_card1; }
    void setCard1(CardByte card) { m_card1 = card; }
    CardByte getCard2() const { return m_card2; }
    void setCard2(CardByte card) { m_card2 = card; }
    bool getIsShowCard() const { return m_showCard; }
    void setIsShowCard(bool shown) { m_showCard = shown; }

    /// The best hand ever: five cards (kNoCard for one that could not be read), or none.
    const std::vector<CardByte>& getBestCard() const { return m_historyPai; }
    /// An empty text changes nothing.
    void setBestCard(std::string_view historyPai);
    int getWinCount() const { return m_winCount; }
    void setWinCount(int count) { m_winCount = count; }
    int getLoseCount() const { return m_lostCount; }
    void setLoseCount(int count) { m_lostCount = count; }
    int getJoinCount() const { return m_incoming; }
    int64_t getMaxWin() const { return m_maxWin; }

    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int64_t getExp() const { return m_exp; }
    void setExp(int64_t exp) { m_exp = exp; }
    int getDrawCount() const { return m_drawCount; }
    void setDrawCount(int count) { m_drawCount = count; }
    int getIdentity() const { return m_identity; }
    void setIdentity(int identity) { m_identity = identity; }
    /// The edition's default city while none is set.
    std::string getCity() const;
    void setCity(std::string city) { m_city = std::move(city); }

private:
    int m_mid = 0;
    std::string m_nickName;
    std::optional<int> m_sex;
    std::optional<int> m_icon;

    int64_t m_buyMoney = 0;
    int64_t m_chipMoney = 0;
    int64_t m_roundChip = 0;
    std::optional<int64_t> m_totalMoney;
    int64_t m_diamond = 0;

    int m_seatId = kNoSeat;
    bool m_isSeat = false;
    PlayState m_state = PlayState::WAIT_STATUS;
    bool m_isFold = false;
    bool m_isLeave = false;
    int m_remainLeaveTime = 0;
    CardByte m_card1 = kNoCard;
    CardByte m_card2 = kNoCard;
    bool m_showCard = false;

    std::vector<CardByte> m_historyPai;
    int m_winCount = 0;
    int m_lostCount = 0;
    int m_incoming = 0;
    int64_t m_maxWin = 0;
    int m_level = 0;
    int64_t m_exp = 0;
    int m_drawCount = 0;
    int m_identity = 0;
    std::optional<std::string> m_city;
};

/// Shared, because the views' queued animation steps read a player after the table has let them go.
using UserPtr = std::shared_ptr<User>;

} // namespace gamehall
