#include "games/texas/common/dialog/TexasDialog.h"

#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/audio/AudioManager.h"

#include <span>

namespace gamehall {
namespace {

constexpr double kFontSize = 32;
constexpr double kLabelMargin = 40;
// From the place of the message dialog's own button.
constexpr double kTwoButtons[] = {-140, 160};
constexpr double kThreeButtons[] = {-180, 60, 300};
/// Three buttons stand closer than that button is wide.
constexpr double kNarrowWidth = kThreeButtons[1] - kThreeButtons[0];

std::span<const double> offsetsFor(size_t buttonCount)
{
    if (buttonCount < std::size(kTwoButtons))
        return {};
    if (buttonCount == std::size(kTwoButtons))
        return kTwoButtons;
    return kThreeButtons;
}

} // namespace

TexasDialog::TexasDialog(TexasDialogData data)
    : TVDialog(data.dialog)
    , m_data(std::move(data))
{
}

void TexasDialog::ctor()
{
    TVDialog::ctor();
    refreshUI(m_data);
    mRole->setFile(kTexasDialogFigure);
}

void TexasDialog::refreshUI(const TexasDialogData& data)
{
    m_data = data;
    layOutButtons();
    refreshUI(m_data.dialog);
}

void TexasDialog::layOutButtons()
{
    for (Button* button : std::exchange(m_buttons, {}))
        gamehall::destroy(button);
    mButton->setVisible(!m_data.buttons || m_data.buttons->size() == 1);
    if (!m_data.buttons)
        return;
    const auto& choices = *m_data.buttons;
    if (choices.size() == 1)
        setFittedText(*mButtonText, choices.front().text, kFontSize, mButton->getSize().width - kLabelMargin);
    for (const double offset : offsetsFor(choices.size()))
        createButton(offset, choices[m_buttons.size()].text);
    const int wanted = m_data.btnIndex;
    select(1);
    select(wanted);
}

void TexasDialog::createButton(double offset, const std::string& text)
{
    auto* button = mButton->getParent()->add<Button>(
        "hall/common/dialog/btn_ok.png", "hall/common/dialog/btn_normal.png");
    button->setAlign(kAlignBottom);
    button->setPos(mButton->getPos() + Point{offset, 0});
    button->setSize(mButton->getSize());
    if (m_data.buttons->size() >= std::size(kThreeButtons))
        button->setSize(kNarrowWidth, std::nullopt);
    button->setLevel(mButton->getLevel());
    auto* label = button->add<Text>("", TextOptions{.color = Color{255, 255, 255}});
    label->setAlign(kAlignCenter);
    setFittedText(*label, text, kFontSize, button->getSize().width - kLabelMargin);
    m_buttons.emplace_back(button);
}

void TexasDialog::select(int index)
{
    if (index < 1 || index > std::ssize(m_buttons))
        return;
    m_data.btnIndex = index;
    for (int place = 0; Button * button : m_buttons)
        button->setEnable(++place == index);
}

KeyAnswer TexasDialog::onKeyDown(int key, int action)
{
    if (key == kLeftKey || key == kRightKey) {
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        select(m_data.btnIndex + (key == kLeftKey ? -1 : 1));
    }
    return TVDialog::onKeyDown(key, action);
}

void TexasDialog::onEnterkeyClick()
{
    if (m_buttons.empty())
        return TVDialog::onEnterkeyClick();
    close();
    m_data.buttons->at(static_cast<size_t>(m_data.btnIndex - 1)).callBack(m_data);
}

} // namespace gamehall
