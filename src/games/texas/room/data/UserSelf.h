#pragma once

#include "games/texas/room/data/User.h"

namespace gamehall {

/// The local player. What the record lacks comes from the logged-in account, and the total coins are the
/// account's own, so that they follow what the room reports.
class UserSelf : public User {
public:
    explicit UserSelf(const UserRecord& record = {});

    void clear() override {}
    int64_t getTotalMoney() const override;
    bool hasTotalMoney() const override { return true; }
    void setTotalMoney(int64_t money) override;

    // The betting panel reads the running turn from Table, not from these.
    ChipinState getUserState() const { return m_userState; }
    void setUserState(ChipinState state) { m_userState = state; }
    int getChipinSeatId() const { return m_chipinSeatId; }
    void setChipinSeatId(int seatId) { m_chipinSeatId = seatId; }
    int64_t getNeedCall() const { return m_needCall; }
    void setNeedCall(int64_t money) { m_needCall = money; }
    int64_t getMinNeedRaise() const { return m_minNeedRaise; }
    void setMinNeedRaise(int64_t money) { m_minNeedRaise = money; }
    int64_t getMaxNeedRaise() const { return m_maxNeedRaise; }
    void setMaxNeedRaise(int64_t money) { m_maxNeedRaise = money; }

private:
    ChipinState m_userState = ChipinState::Waiting;
    int m_chipinSeatId = kNoSeat;
    int64_t m_needCall = 0;
    int64_t m_minNeedRaise = 0;
    int64_t m_maxNeedRaise = 0;
};

} // namespace gamehall
