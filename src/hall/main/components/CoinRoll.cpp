#include "hall/main/components/CoinRoll.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/event/Event.h"
#include "hall/common/ui/OverlayLevel.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/ToolBarLook.h"

#include <cmath>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kLiftedLevel = kOverlayLevel + 1;
constexpr double kRollTime = 2000;
/// How far left of the coins the gain appears, and how far it rises.
constexpr double kGainDistance = 100;
constexpr double kGainTime = 3000;
constexpr double kGainSize = 30;
constexpr Color kGainColor{255, 255, 0};
/// The gain rises across the user's head, which may be of any colour.
constexpr TextShadow kGainShadow{.radius = 2, .dx = 1, .dy = 2, .color = {0, 0, 0}};

} // namespace

CoinRoll::CoinRoll(Text& coins)
    : m_coins(&coins)
{
}

void CoinRoll::dtor()
{
    stop();
    Object::dtor();
}

void CoinRoll::start(int64_t startMoney, int64_t addMoney)
{
    stop();
    // By a listener of the earlier roll's end.
    if (isDestroyed())
        return;
    const Point onScreen = m_coins->getAbsolutePos();
    m_home = m_coins->getParent();
    m_homePos = m_coins->getPos();
    m_home->removeChild(m_coins);
    m_coins->setLevel(kLiftedLevel);
    m_coins->setPos(onScreen);

    // In doubles, because the sum of two amounts from a server may not fit a whole number.
    const auto base = static_cast<double>(startMoney);
    const auto gain = static_cast<double>(addMoney);
    m_timer.everyFrame(handler(this, [=, this, began = System::getTickTime()] {
        const auto elapsed = static_cast<double>(System::getTickTime() - began);
        const double increase = std::floor(gain * elapsed / kRollTime + 0.5);
        if (increase < gain)
            return m_coins->setTextToFit(fmt::format("{:.0f}", base + increase));
        m_coins->setTextToFit(ToolBarLook::coinsText(g_UserInfo->getMoney()));
        stop();
    }));
    showGain(addMoney, onScreen);
    events().dispatch(g_Event->kMoneyScrollEvent, MoneyScroll::start);
}

void CoinRoll::showGain(int64_t addMoney, Point coinsAt)
{
    auto* gain = own<Text>(fmt::format("+{}", addMoney),
        TextOptions{.fontSize = kGainSize, .color = kGainColor, .shadow = kGainShadow});
    gain->setLevel(kLiftedLevel);
    gain->setPos(coinsAt.x - kGainDistance, coinsAt.y);
    gain->runAction(MoveBy::create(
        {.y = -kGainDistance, .time = kGainTime, .onComplete = handler(gain, &Text::removeSelf)}));
}

void CoinRoll::stop()
{
    if (!m_timer.isRunning())
        return;
    m_timer.stop();
    std::exchange(m_home, nullptr)->addChild(m_coins);
    m_coins->setLevel(0);
    m_coins->setPos(m_homePos);
    events().dispatch(g_Event->kMoneyScrollEvent, MoneyScroll::end);
}

} // namespace gamehall
