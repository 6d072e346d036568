#include "games/texas/room/data/Table.h"

#include "games/texas/event/TeaxsEvent.h"
#include "hall/gameData/UserInfo.h"

namespace gamehall {
namespace {

constexpr int kDefaultChipinTime = 13;
constexpr int kChipinTimeAllowance = 4;
constexpr int kMaxToMinBuyIn = 20;

constinit Global<Table> s_instance;

template <class Value>
std::optional<Value> lookUp(const std::map<int, Value>& map, int key)
{
    const auto found = map.find(key);
    return found != map.end() ? std::optional(found->second) : std::nullopt;
}

int64_t sum(const std::map<int, int64_t>& amounts)
{
    int64_t total = 0;
    for (const auto& [id, money] : amounts)
        total += money;
    return total;
}

} // namespace

Table& Table::getInstance()
{
    return makeGlobal(s_instance);
}

void Table::releaseInstance()
{
    releaseGlobal(s_instance);
}

Table::Table()
{
    events().registerListener(TeaxsEvent->ROOM_USER_LOGOUT, this, &Table::onLogout);
    events().registerListener(TeaxsEvent->ROOM_USER_LOGIN, this, &Table::onLogin);
    events().registerListener(TeaxsEvent->ROOM_USER_STAND, this, &Table::onSitUp);
    events().registerListener(TeaxsEvent->ROOM_USER_SIT, this, &Table::onLogin);
    events().registerListener(TeaxsEvent->ROOM_USER_UPDATE, this, &Table::onUpdateUser);
    events().registerListener(TeaxsEvent->ROOM_GAME_UPDATE, this, &Table::init);
    events().registerListener(TeaxsEvent->ROOM_GAME_ROUND, this, &Table::onRoundOver);
    events().registerListener(TeaxsEvent->ROOM_GAME_PUBLICCARD, this, &Table::onPublicCard);
}

UserPtr Table::getUser(int mid) const
{
    return lookUp(m_userList, mid).value_or(nullptr);
}

UserPtr Table::getSitUser(int seatId) const
{
    const auto mid = getMidBySeatId(seatId);
    return mid ? getUser(*mid) : nullptr;
}

UserPtr Table::getUserSelf() const
{
    return getUser(g_UserInfo->getMid());
}

std::map<int, UserPtr> Table::getAllSitUser() const
{
    std::map<int, UserPtr> seated;
    for (const auto& [seatId, mid] : m_seatList) {
        if (UserPtr user = getUser(mid))
            seated[seatId] = std::move(user);
    }
    return seated;
}

std::optional<int> Table::getMidBySeatId(int seatId) const
{
    return lookUp(m_seatList, seatId);
}

std::optional<int> Table::getSeatIdByMid(int mid) const
{
    for (const auto& [seatId, seatedMid] : m_seatList) {
        if (seatedMid == mid)
            return seatId;
    }
    return std::nullopt;
}

std::optional<int> Table::getEmptySeatId() const
{
    for (int seatId = 0; seatId < m_maxCount; ++seatId) {
        if (!m_seatList.contains(seatId))
            return seatId;
    }
    return std::nullopt;
}

int Table::getUISeatId(int seatId) const
{
    return seatId >= m_moveId ? seatId - m_moveId : seatId + (m_maxCount - m_moveId);
}

void Table::setRoomName(std::string_view name)
{
    m_roomName = name.substr(0, name.find('|'));
}

int Table::getChipinTime() const
{
    return m_chipTime > 0 ? m_chipTime + kChipinTimeAllowance : kDefaultChipinTime;
}

void Table::setMaxBuyChips(int64_t money)
{
    m_maxBuyChips = money;
    setMinBuyChips(money / kMaxToMinBuyIn);
}

CardByte Table::getPublicCard(int index) const
{
    return lookUp(m_publicCard, index).value_or(kNoCard);
}

int64_t Table::getPoolMoneyById(int id) const
{
    return lookUp(m_poolList, id).value_or(0);
}

void Table::setPoolById(int id, int64_t money)
{
    if (isPotId(id))
        m_poolList[id] = money;
}

int64_t Table::getRealPoolsMoney() const
{
    return sum(m_poolList) + sum(m_seatRoundMoney);
}

void Table::onLogin(const UserPtr& user)
{
    if (!user)
        return;
    m_userList[user->getMid()] = user;
    user->setIsSeat(isSeatId(user->getSeatId()));
    if (user->getIsSeat())
        m_seatList[user->getSeatId()] = user->getMid();
}

void Table::onLogout(const UserPtr& user)
{
    if (!user)
        return;
    m_seatList.erase(user->getSeatId());
    m_userList.erase(user->getMid());
}

void Table::onSitUp(const UserPtr& user)
{
    if (!user)
        return;
    if (const auto seatId = getSeatIdByMid(user->getMid()))
        m_seatList.erase(*seatId);
    user->setIsLeave(false);
    user->setIsSeat(false);
}

void Table::onUpdateUser(const UserRecord& record)
{
    if (record.onlyForUI)
        return;
    const UserPtr user = record.mid ? getUser(*record.mid) : getSitUser(record.seatId.value_or(kNoSeat));
    if (!user)
        return;
    user->init(record);
    // Only the six seats bet: a server that names thousands more would overflow the sum.
    if (record.roundMoney && isSeatId(user->getSeatId()))
        m_seatRoundMoney[user->getSeatId()] = *record.roundMoney;
}

void Table::init(const TableInfo& info)
{
    m_maxCount = info.maxCount.value_or(m_maxCount);
    m_roomLevel = info.roomLevel.value_or(m_roomLevel);
    m_chipTime = info.totalTime.value_or(m_chipTime);
    m_roomStatus = info.roomStatus.value_or(m_roomStatus);
    if (info.roomName)
        setRoomName(*info.roomName);
    if (info.smallMoney) {
        setSmallBlind(*info.smallMoney);
        setBigBlind(2 * *info.smallMoney);
    }
    if (info.roomBigMoney)
        setMaxBuyChips(*info.roomBigMoney);
    if (info.publicCard)
        m_publicCard = *info.publicCard;
    if (info.moveId && isSeatId(*info.moveId))
        m_moveId = *info.moveId;
    if (info.prizePool) {
        m_poolList.clear();
        setPools(*info.prizePool);
    }
}

void Table::onRoundOver(const RoundEnd& round)
{
    for (const auto& [seatId, user] : getAllSitUser())
        user->setChipMoney(0);
    setPools(round.prizePool);
    m_seatRoundMoney.clear();
}

void Table::onPublicCard(const PublicCardDeal& deal)
{
    for (const auto& [index, card] : deal.cards)
        setPublicCard(index, card);
}

void Table::setPools(const PrizePool& pools)
{
    for (const auto& [id, money] : pools)
        setPoolById(id, money);
}

} // namespace gamehall
