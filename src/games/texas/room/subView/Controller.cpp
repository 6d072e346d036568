#include "games/texas/room/subView/Controller.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/RichText.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Button.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/animation/BtnClickAnim.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/subView/SqueezedText.h"
#include "hall/common/animation/CircleAnim.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"

#include <fmt/core.h>

namespace gamehall {
namespace {

/// By DiscKey; each begins the names of a segment's nodes and pictures.
constexpr std::array<std::string_view, 5> kSegmentNames{"center", "up", "down", "left", "right"};

constexpr Size kSmallSize{200, 200};
constexpr double kSmallScale = 0.8;
constexpr double kTextWidth = 96;
constexpr double kSideTextWidth = 62;
constexpr Color kEnabledColor{255, 225, 156};
constexpr Color kDisabledColor{35, 35, 35};

constexpr double kSecond = 1000;
constexpr Color kSecondsColor{216, 127, 0};
constexpr double kTipFontSize = 24;
constexpr double kTipWidth = 200;
constexpr Point kTipOffset{5, -4};

std::string pictureOf(DiscKey index, std::string_view look)
{
    return fmt::format(
        "games/texas/room/controller/{}_{}.png", kSegmentNames.at(static_cast<size_t>(index)), look);
}

std::optional<DiscKey> segmentOf(const FocusParam& param)
{
    constexpr std::pair<KeyName, DiscKey> kKeys[] = {{kEnter, DiscKey::Centre}, {KTop, DiscKey::Up},
        {KBottom, DiscKey::Down}, {KLeft, DiscKey::Left}, {KRight, DiscKey::Right}};
    for (const auto& [key, index] : kKeys) {
        if (param.key == key)
            return index;
    }
    return std::nullopt;
}

} // namespace

Controller::Controller(Mode mode, int delay)
    : m_mode(mode)
    , m_root(SceneLoader::load<Node>("games/texas/layout/Texas_SubView_Controller_layout"))
{
    addChild(m_root);
    m_bg = find<Image>("bg");
    m_delayTip = find<Image>("delayTip");
    for (size_t i = 0; i < m_segments.size(); ++i) {
        const std::string name(kSegmentNames[i]);
        m_segments[i] = {
            .button = find<Button>(name + "Btn"), .text = find<Text>(name + (i == 0 ? "Txt2" : "Txt"))};
    }

    if (mode == Mode::Small) {
        setSize(kSmallSize);
        addPropScaleSolid(0, kSmallScale, kSmallScale, {kCenterDrawing});
    } else {
        setSize(m_root->getSize());
        playRing();
    }
    events().registerListener(g_Event->onKeyLongPress, this, &Controller::onLongPress);
    if (mode == Mode::RingOnly)
        m_bg->setVisible(false);
    else
        bindKey();
    if (delay > 0)
        showDelayTip(delay);
}

void Controller::playRing()
{
    auto* ring = own<CircleAnim>();
    ring->setTimerOutCallBack2(handler(this, [this, ring] {
        ring->destroy();
        m_onTimeOut();
    }));
    const Size size = m_root->getSize();
    ring->play(
        m_root, 0, Table::getInstance().getChipinTime(), size.width, size.height, CircleAnim::kSmallSpark);
}

void Controller::setSegment(DiscKey index, bool enable, std::string text)
{
    Segment& part = segment(index);
    part.enabled = enable;
    const bool isSide = index == DiscKey::Left || index == DiscKey::Right;
    setSqueezedText(*part.text, std::move(text), isSide ? kSideTextWidth : kTextWidth);
    part.text->setColor(enable ? kEnabledColor : kDisabledColor);
}

void Controller::setBtnArr(DiscKey index, bool enable, std::string text)
{
    if (index != DiscKey::Centre)
        setSegment(index, enable, std::move(text));
}

void Controller::setCenterBtn(
    bool enable, std::string text1, std::string text2, std::optional<std::string> text3)
{
    segment(DiscKey::Centre).button->setEnable(enable);
    setSegment(DiscKey::Centre, enable, std::move(text2));
    setSqueezedText(*find<Text>("centerTxt1"), std::move(text1), kTextWidth);
    auto* third = find<Text>("centerTxt3");
    third->setVisible(text3.has_value());
    setSqueezedText(*third, text3.value_or(""), kTextWidth);
}

void Controller::onBtnClick(DiscKey index)
{
    if (!segment(index).enabled)
        return;
    BtnClickAnim::play(*segment(index).button, pictureOf(index, "normal"), pictureOf(index, "clicked"),
        handler(this, [this, index] { onAnimEnd(index); }));
}

void Controller::onAnimEnd(DiscKey index)
{
    m_onBtn(index);
}

void Controller::showDelayTip(int delay)
{
    drawDelayTip(delay);
    m_delayTimer.repeat(kSecond, handler(this, [this, delay](int elapsed) {
        drawDelayTip(delay - elapsed);
        if (elapsed >= delay)
            m_delayTimer.stop();
    }));
}

void Controller::drawDelayTip(int seconds)
{
    m_delayTip->removeAllChildren();
    m_delayTip->setVisible(seconds > 0);
    if (seconds <= 0)
        return;
    auto* text = m_delayTip->add<RichText>(
        RichTextOptions{.str = {{.text = g_Language->get("texas_turn_you_betting")},
                            {.text = fmt::format("({})", seconds), .color = kSecondsColor}},
            .fontSize = kTipFontSize,
            .rowWidth = kTipWidth,
            .isSingleLine = true});
    text->setAlign(kAlignCenter);
    text->setPos(kTipOffset);
}

void Controller::bindKey()
{
    if (std::exchange(m_isBound, true))
        return;
    g_KeyManager->bind(m_bg, TexasKeys::kDisc, this, &Controller::onKeyHandlerEvent);
    g_KeyManager->pushEntry(TexasKeys::kDisc);
}

void Controller::unBindKey()
{
    if (!std::exchange(m_isBound, false))
        return;
    g_KeyManager->popEntry(this);
    g_KeyManager->unBindAllByTarget(this);
}

void Controller::onKeyHandlerEvent(const FocusParam& param)
{
    if (param.event != KOnEnter && param.event != KNone)
        return;
    const std::optional<DiscKey> index = segmentOf(param);
    if (m_delayTimer.isRunning() && index != DiscKey::Up && index != DiscKey::Down)
        return;
    if (index)
        onBtnClick(*index);
    else if (m_mode == Mode::Small)
        m_onMenu();
}

void Controller::onLongPress(const KeyLongPress& press)
{
    if (press.keyCode == kUpKey)
        m_onLongPress(DiscKey::Up);
}

} // namespace gamehall
