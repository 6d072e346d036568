#include "games/texas/room/subView/ControllerEn.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/GameScene.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/subView/RaiseLadder.h"
#include "games/texas/room/subView/SqueezedText.h"
#include "hall/common/animation/MoveEffectAnim.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"

#include <algorithm>

#include <fmt/core.h>

namespace gamehall {
namespace {

constexpr std::string_view kLayout = "games/texas/layout/Texas_SubView_ControllerEn_layout";
constexpr double kTextMargin = 16;
constexpr int kGlideFrames = 15;
constexpr Point kFirstFrameOffset{0, 1};

const GameScene* sceneOf(const DrawingBase& node)
{
    for (const DrawingBase* each = &node; each; each = each->getParent()) {
        if (const auto* scene = dynamic_cast<const GameScene*>(each))
            return scene;
    }
    return nullptr;
}

} // namespace

void ControllerEn::BetButton::offer(std::string label, BetRequest request)
{
    setSqueezedText(*text, std::move(label), view->getSize().width - 2 * kTextMargin);
    bet = request;
    view->setVisible(true);
}

ControllerEn::ControllerEn()
{
    addChild(SceneLoader::load(kLayout));
    findView();
    events().dispatch(TeaxsEvent->DELETE_MOVEEFFECT);
    events().registerListener(g_Event->konSceneRun, this, [this](GameScene*) { takeKeys(); });
}

std::vector<ImageSource> ControllerEn::pictures()
{
    return SceneLoader::pictures(kLayout);
}

void ControllerEn::findView()
{
    const auto button = [this](std::string_view view, std::string_view text, std::string_view light) {
        return BetButton{.view = find<Image>(view), .text = find<Text>(text), .light = find<Image>(light)};
    };
    m_view = find<Node>("view");
    m_raiseBg = find<Image>("raiseBg");
    m_fold = button("foldBg", "foldTxt", "foldlight");
    m_check = button("checkBg", "checkTxt", "checklight");
    for (size_t rung = 1; rung <= kRaiseSlots; ++rung) {
        m_raises.push_back(button(
            fmt::format("raiseBtn{}", rung), fmt::format("raiseTxt{}", rung), fmt::format("light{}", rung)));
    }
}

void ControllerEn::refreshUI()
{
    const Table& table = Table::getInstance();
    const ChipinState state = table.getChipinState();
    if (state < ChipinState::FoldCallRaise || state > ChipinState::FoldCall)
        return;
    unBindKey();
    m_wantsKeys = false;

    m_fold.offer(g_Language->get("texas_fold"), {BetType::CHIPIN_FOLD});
    showRaiseBtn();
    if (state == ChipinState::FoldCheckRaise) {
        m_check.offer(g_Language->get("texas_look"), {BetType::CHIPIN_CHECK});
    } else if (state == ChipinState::FoldAllIn) {
        const UserPtr self = table.getUserSelf();
        // A raise is the round's total: what the player has bet in it and every chip still on the table.
        m_check.offer(g_Language->get("texas_allin"),
            {BetType::CHIPIN_RAISE, self ? self->getChipMoney() + self->getBuyMoney() : 0});
        if (!self)
            return;
    } else {
        m_check.offer(fmt::format("{} {}", g_Language->get("texas_goon"), table.getNeedCall()),
            {BetType::CHIPIN_CALL, table.getNeedCall()});
    }
    m_wantsKeys = true;
    takeKeys();
}

void ControllerEn::takeKeys()
{
    // Under a screen that came over the room, the keys belong to that screen: the panel takes them when the
    // room is on top again and the turn is still open.
    const GameScene* scene = sceneOf(*this);
    if (m_wantsKeys && !m_isBound && (!scene || scene->isRunning()))
        bindKey();
}

void ControllerEn::showRaiseBtn()
{
    const Table& table = Table::getInstance();
    const bool mayRaise = table.getChipinState() != ChipinState::FoldAllIn;
    std::vector<RaiseChoice> ladder;
    if (const UserPtr self = table.getUserSelf(); self && mayRaise) {
        const bool countsInPots = table.getRoomStatus() >= RoomStatus::ROOM_TURN_STATUS;
        ladder = raiseLadder({.base = countsInPots ? table.getRealPoolsMoney() : table.getBigBlind(),
            .minRaise = table.getMinNeedRaise(),
            .cap = std::min(self->getBuyMoney(), table.getMaxNeedRaise()),
            .roundChips = self->getChipMoney()});
    }

    m_raiseBg->setVisible(mayRaise);
    m_raiseCount = ladder.size();
    for (const BetButton& button : m_raises)
        button.view->setVisible(false);
    for (size_t rung = 0; rung < ladder.size(); ++rung) {
        const auto [money, isAllIn] = ladder[rung];
        m_raises[rung].offer(isAllIn ? "All-in" : std::to_string(money), {BetType::CHIPIN_RAISE, money});
    }
}

bool ControllerEn::checkStatus() const
{
    return m_raiseCount == kRaiseSlots;
}

void ControllerEn::bindKey()
{
    const auto onKey = &ControllerEn::onKeyHandlerEvent;
    g_KeyManager->bind(m_fold.view, TexasKeys::kFold, this, onKey);
    g_KeyManager->bind(m_check.view, TexasKeys::kCheckOrCall, this, onKey);

    std::vector<Image*> fromTop;
    for (size_t rung = m_raiseCount; rung-- > 0;)
        fromTop.push_back(m_raises[rung].view);
    std::optional<int> lowest;
    g_KeyManager->autoBind(fromTop, this, onKey, kVertical, [&](int index, int entry, KeyConfig& config) {
        if (index == 1)
            config.top.reset();
        if (index == std::ssize(fromTop)) {
            config.bottom = TexasKeys::kCheckOrCall;
            lowest = entry;
        }
    });
    g_KeyManager->getkeyConfig(TexasKeys::kCheckOrCall)->top = lowest;
    g_KeyManager->pushEntry(TexasKeys::kCheckOrCall);
    m_isBound = true;
}

void ControllerEn::unBindKey()
{
    if (!std::exchange(m_isBound, false))
        return;
    g_KeyManager->popEntry(this);
    g_KeyManager->unBindAllByTarget(this);
}

const ControllerEn::BetButton& ControllerEn::buttonOf(const Image* view) const
{
    if (view == m_fold.view)
        return m_fold;
    const auto raise =
        std::ranges::find_if(m_raises, [&](const BetButton& rung) { return rung.view == view; });
    return raise != m_raises.end() ? *raise : m_check;
}

void ControllerEn::onKeyHandlerEvent(const FocusParam& param)
{
    const BetButton& button = buttonOf(param.view<Image>());
    switch (param.event) {
    case KOnFocus:
        g_AudioManager->playEffect(AudioConfig::Texas::Foucs);
        moveHighlight(button);
        break;
    case KOnLoseFocus:
        button.light->setVisible(false);
        break;
    case KOnEnter:
        events().dispatch(TeaxsEvent->ROOM_BET_MONEY, button.bet);
        break;
    case KNone:
        break;
    }
}

void ControllerEn::moveHighlight(const BetButton& button)
{
    const Point place = m_view->convertSurfacePointToView(button.view->getAbsolutePos());
    if (!m_highlight) {
        m_highlight = m_view->add<MoveEffectAnim>("games/texas/room/controllerEn/selected.png");
        m_highlight->setPos(place + kFirstFrameOffset);
        return;
    }
    const auto arrive = [this, light = button.light, glide = ++m_glide] {
        if (glide != m_glide)
            return;
        m_highlight->setVisible(false);
        light->setVisible(true);
    };
    m_highlight->setVisible(true);
    m_highlight->addAnim({.pos = place,
        .size = button.view->getSize(),
        .duration = kGlideFrames,
        .callback = handler(this, arrive)});
}

} // namespace gamehall
