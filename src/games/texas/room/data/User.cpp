#include "games/texas/room/data/User.h"

#include "hall/common/language/Language.h"

#include <algorithm>
#include <charconv>

namespace gamehall {
namespace {

constexpr int kBestHandSize = 5;

template <class Member, class Value>
void take(Member& member, const std::optional<Value>& value)
{
    if (value)
        member = *value;
}

CardByte parseCard(std::string_view digits)
{
    CardByte card = kNoCard;
    const char* last = digits.data() + digits.size();
    const bool whole = std::from_chars(digits.data(), last, card, 16).ptr == last;
    return whole && isCard(card) ? card : kNoCard;
}

} // namespace

User::User(const UserRecord& record)
{
    init(record);
}

void User::init(const UserRecord& record)
{
    take(m_mid, record.mid);
    take(m_seatId, record.seatId);
    take(m_buyMoney, record.money);
    if (record.totalMoney)
        setTotalMoney(*record.totalMoney);
    take(m_chipMoney, record.roundMoney);
    take(m_roundChip, record.roundMoney);
    take(m_state, record.playFlag);
    take(m_isFold, record.isFold);
    take(m_isLeave, record.isLeave);
    take(m_remainLeaveTime, record.remainLeaveTime);
    take(m_card1, record.oneCard);
    take(m_card2, record.twoCard);

    take(m_nickName, record.nick);
    take(m_sex, record.sex);
    take(m_icon, record.icon);
    take(m_diamond, record.diamond);
    if (record.historyPai)
        setBestCard(*record.historyPai);
    take(m_winCount, record.winCount);
    take(m_lostCount, record.loseCount);
    take(m_incoming, record.incoming);
    take(m_maxWin, record.maxWin);
}

void User::clear()
{
    m_showCard = false;
    m_card1 = kNoCard;
    m_card2 = kNoCard;
    m_isFold = true;
}

void User::setBestCard(std::string_view historyPai)
{
    if (historyPai.empty())
        return;
    m_historyPai.clear();
    if (std::ranges::count(historyPai, ',') != kBestHandSize - 1)
        return;
    for (int i = 0; i < kBestHandSize; ++i) {
        const size_t comma = historyPai.find(',');
        m_historyPai.push_back(parseCard(historyPai.substr(0, comma)));
        if (comma != std::string_view::npos)
            historyPai.remove_prefix(comma + 1);
    }
}

std::string User::getCity() const
{
    return m_city.value_or(g_Language->get("texas_default_city"));
}

} // namespace gamehall
