#include "games/texas/room/DiscTurn.h"

#include "hall/common/language/Language.h"
#include "hall/common/util/ToolsUtil.h"

namespace gamehall {
namespace {

constexpr int kSmallMultiple = 3;
constexpr int kLargeMultiple = 5;

BetRequest checkOrCall(int64_t needCall)
{
    return {needCall == 0 ? BetType::CHIPIN_CHECK : BetType::CHIPIN_CALL, needCall};
}

DiscButtons::Centre centreButton(const DiscTurn& turn)
{
    if (turn.raseMoney == 0)
        return {.enable = true, .text3 = g_Language->get("texas_look")};
    if (turn.raseMoney >= turn.user->getBuyMoney())
        return {.enable = true, .text3 = g_Language->get("texas_allin")};
    if (turn.raseMoney < turn.needCall)
        return {};
    return {.enable = true,
        .text1 = "+",
        .text2 = ToolsUtil::formatMoney(turn.raseMoney),
        .text3 = g_Language->get(turn.raseMoney == turn.needCall ? "texas_goon" : "texas_add")};
}

} // namespace

std::optional<BetRequest> DiscTurn::press(DiscKey key, int64_t bigBlind)
{
    switch (key) {
    case DiscKey::Up:
        raseMoney = std::min(std::max(raseMoney + bigBlind, minNeedRaise), maxNeedRaise);
        break;
    case DiscKey::Down:
        raseMoney = raseMoney - bigBlind < minNeedRaise ? needCall : raseMoney - bigBlind;
        break;
    case DiscKey::Left:
        return BetRequest{BetType::CHIPIN_FOLD};
    case DiscKey::Right:
        return checkOrCall(needCall);
    case DiscKey::Centre:
        if (raseMoney == 0 || raseMoney == needCall)
            return checkOrCall(raseMoney);
        return BetRequest{BetType::CHIPIN_RAISE, raseMoney + user->getChipMoney()};
    }
    return std::nullopt;
}

DiscButtons DiscTurn::buttons() const
{
    const bool canRaise =
        needCall < maxNeedRaise && raseMoney < maxNeedRaise && raseMoney < user->getBuyMoney();
    return {.centre = centreButton(*this),
        .arrows = {{canRaise, g_Language->get("texas_add")},
            {raseMoney != needCall, g_Language->get("texas_minus")}, {true, g_Language->get("texas_fold")},
            {true, g_Language->get(needCall == 0 ? "texas_look" : "texas_goon")}}};
}

QuickButtonInfo DiscTurn::quickButtons(int64_t pot, int64_t bigBlind) const
{
    QuickButtonInfo info{
        .needCall = needCall, .chipMoney = user->getChipMoney(), .buyMoney = user->getBuyMoney()};
    const int64_t halfPot = (pot + 1) / 2;
    if (minNeedRaise < halfPot) {
        info.money = {halfPot, pot};
    } else {
        info.type = maxRoundChip != 0 ? QuickButtonInfo::Type::BigBlinds : QuickButtonInfo::Type::LastRaise;
        const int64_t unit = maxRoundChip != 0 ? bigBlind : maxRoundChip;
        info.money = {kSmallMultiple * unit, kLargeMultiple * unit};
    }
    const auto isAllowed = [this](int64_t money) { return money >= minNeedRaise && money <= maxNeedRaise; };
    auto& [smaller, larger, allIn] = info.money;
    smaller -= info.chipMoney;
    larger -= info.chipMoney;
    allIn = isAllowed(info.buyMoney) ? maxNeedRaise : info.buyMoney;
    info.state = {isAllowed(smaller), isAllowed(larger), true};
    info.index = isAllowed(larger) ? 2 : isAllowed(smaller) ? 1 : 3;
    return info;
}

} // namespace gamehall
