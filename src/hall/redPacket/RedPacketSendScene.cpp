#include "hall/redPacket/RedPacketSendScene.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Text.h"
#include "config/KeysConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/feature/FeatureLook.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/ToolBarLook.h"

#include <fmt/format.h>

#include <algorithm>

namespace gamehall {
namespace {

constexpr double kHeadRadius = 32;
/// Above the coin box, from a little inside its left edge to the right edge.
constexpr double kNickWidth = 246;
constexpr double kNickSize = 24;
/// Inside the green band of the focused card, which lies inside its gold frame.
constexpr double kNameWidth = 172;
constexpr double kNameSize = 28;
/// Inside the gold frame of the focused card.
constexpr double kShareWidth = 200;
constexpr double kShareSize = 22;
constexpr double kHintWidth = 900;
constexpr double kHintSize = 26;
constexpr int kNickLength = 10;

/// Sets each text at the size at which the longest fits, so that the cards look alike.
void fitAlike(const std::vector<std::pair<Text*, std::string>>& texts, double fontSize, double maxWidth)
{
    for (const auto& [view, text] : texts)
        fontSize = std::min(fontSize, setFittedText(*view, text, fontSize, maxWidth));
    for (const auto& [view, text] : texts)
        setFittedText(*view, text, fontSize, maxWidth);
}

std::string slotName(size_t index)
{
    return fmt::format("kind{}", index + 1);
}

} // namespace

RedPacketSendScene::RedPacketSendScene()
    : FeatureScene("hall/redPacket/layout/redpacket_send_layout")
    , m_ctr(own<RedPacketSendSceneCtr>(*this))
{
    handKeysOn();
    auto* head = find("head")->add<CircleImage>(ToolBarLook::headPicture(g_UserInfo->icon));
    head->setRadius(kHeadRadius);
    head->setAlign(kAlignCenter);
    setFittedText(
        *find<Text>("nick"), ToolsUtil::formatNick(g_UserInfo->nick, kNickLength), kNickSize, kNickWidth);
    showCoins(g_UserInfo->getMoney());
    showKinds({});
    m_ctr->requestKinds();
}

void RedPacketSendScene::run()
{
    FeatureScene::run();
    takeFocus();
}

void RedPacketSendScene::takeFocus()
{
    if (m_kinds.empty() || !isRunning())
        return;
    // Once taken, the focus comes back to the kind that had it when a screen above this one closes.
    if (m_tookFocus) {
        if (!g_KeyManager->checkEntery(g_KeyManager->getCurEntry()))
            g_KeyManager->setCurEntry(HallKeys::kRedPacket1);
        return;
    }
    m_tookFocus = true;
    g_KeyManager->pushEntry(HallKeys::kRedPacket1);
}

KeyAnswer RedPacketSendScene::onKeyDown(int key, int action)
{
    if (key == kEnterKey && m_listFailed) {
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        m_listFailed = false;
        m_ctr->requestKinds();
        return KeyAnswer::Consumed;
    }
    return FeatureScene::onKeyDown(key, action);
}

void RedPacketSendScene::showListFailed()
{
    showKinds({});
    m_listFailed = true;
    showHint(g_Language->get("redPacket_list_failed"));
}

void RedPacketSendScene::showKinds(std::vector<RedPacketKind> kinds)
{
    m_listFailed = false;
    g_KeyManager->unBindAllByTarget(this);
    m_kinds = std::move(kinds);
    std::vector<std::pair<Text*, std::string>> names;
    std::vector<std::pair<Text*, std::string>> shares;
    for (size_t index = 0; index < kMaxKinds; ++index) {
        DrawingBase* slot = find(slotName(index));
        slot->setVisible(index < m_kinds.size());
        slot->find("light")->setVisible(false);
        slot->find("typeBg")->setVisible(false);
        if (index >= m_kinds.size())
            continue;
        const RedPacketKind& kind = m_kinds[index];
        names.emplace_back(
            slot->find<Text>("name"), kind.name.empty() ? ToolsUtil::skipMoney(kind.money) : kind.name);
        shares.emplace_back(slot->find<Text>("share"),
            g_Language->format(
                "redPacket_share", ToolsUtil::skipMoney(kind.money), countText("players", kind.num)));
        g_KeyManager->bind(
            slot, HallKeys::kRedPacket1 + static_cast<int>(index), this, &RedPacketSendScene::onKindEvent);
    }
    fitAlike(names, kNameSize, kNameWidth);
    fitAlike(shares, kShareSize, kShareWidth);
    takeFocus();
}

void RedPacketSendScene::showCoins(std::optional<int64_t> coins)
{
    auto* text = find<Text>("coins");
    text->setVisible(coins.has_value());
    if (coins)
        text->setTextToFit(ToolBarLook::coinsText(*coins));
}

void RedPacketSendScene::showHint(std::string text)
{
    setFittedText(*find<Text>("hint"), std::move(text), kHintSize, kHintWidth);
}

void RedPacketSendScene::onKindEvent(const FocusParam& param)
{
    const size_t index = static_cast<size_t>(param.entry - HallKeys::kRedPacket1);
    if (index >= m_kinds.size())
        return;
    DrawingBase* slot = find(slotName(index));
    switch (param.event) {
    case KOnFocus:
    case KOnLoseFocus:
        slot->find("light")->setVisible(param.event == KOnFocus);
        slot->find("typeBg")->setVisible(param.event == KOnFocus);
        if (param.event == KOnFocus && param.key)
            g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
        return;
    case KOnEnter:
        g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
        m_ctr->send(m_kinds[index]);
        return;
    case KNone:
        return;
    }
}

} // namespace gamehall
