#include "hall/bankrupt/BankruptDialog.h"

#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/language/Language.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kSecondMs = 1000;

/// Whole hours are not shown.
std::string formatWait(int seconds)
{
    return fmt::format("{:02}:{:02}", seconds % 3600 / 60, seconds % 60);
}

} // namespace

BankruptDialog::BankruptDialog(const BankruptDialogData& data)
    : TVDialog(data.dialog)
    , m_firstData(data)
{
}

void BankruptDialog::ctor()
{
    TVDialog::ctor();
    refreshUI(m_firstData);
}

void BankruptDialog::refreshUI(const BankruptDialogData& data)
{
    refreshUI(data.dialog);
    if (!data.visible)
        return close();
    setAction(Action::recharge);
    if (data.time)
        startBankruptTimer(*data.time);
}

void BankruptDialog::setAction(Action action)
{
    m_action = action;
    const bool claims = action == Action::getMoney;
    refreshUI(
        TVDialogData{.btnText = g_Language->get(claims ? "bankrupt_acceptHelp" : "bankrupt_goToBuyChips")});
    if (!claims)
        return;
    m_timer.stop();
    if (m_countdown)
        m_countdown->setVisible(false);
}

void BankruptDialog::startBankruptTimer(int time)
{
    if (time <= 0)
        return setAction(Action::getMoney);
    if (!m_countdown)
        createCountdown();
    m_timer.repeat(kSecondMs, handler(this, [this, time](int tick) {
        const int left = time - (tick - 1);
        if (left < 0)
            return setAction(Action::getMoney);
        m_timeText->setText(formatWait(left));
        m_countdown->setVisible(true);
    }));
}

void BankruptDialog::createCountdown()
{
    constexpr double kFontSize = 24;
    constexpr double kGap = 8;
    constexpr double kHeight = 30;
    constexpr double kAboveButton = 25;

    m_countdown = mButton->add<Node>();
    const auto* label = m_countdown->add<Text>(g_Language->get("bankrupt_tips01"),
        TextOptions{.fontSize = kFontSize, .color = Color{255, 255, 255}});
    m_timeText = m_countdown->add<Text>(
        formatWait(0), TextOptions{.fontSize = kFontSize, .color = Color{255, 240, 50}});
    const double timeX = label->getSize().width + kGap;
    m_timeText->setPos(timeX, 0);
    m_countdown->setSize(timeX + m_timeText->getSize().width, kHeight);
    m_countdown->setAlign(kAlignTop);
    m_countdown->setPos(0, -kAboveButton);
    m_countdown->setVisible(false);
}

} // namespace gamehall
