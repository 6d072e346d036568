// What the player asks of the room apart from betting: the menu, the dialogs and the dealer's tip.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "Rivulon/actions/Actions.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/SpriteSheet.h"
#include "VeskEngine/ui/Image.h"
#include "games/texas/TexasManager.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/animation/TeaxMoveChipsAnim.h"
#include "games/texas/room/config/AnimTimeConfig.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/subView/ControllerEn.h"
#include "games/texas/room/subView/Player.h"
#include "games/texas/room/subView/PlayerInfoDialog.h"
#include "games/texas/room/subView/TexasRoomDialog.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"

namespace gamehall {
namespace {

namespace Dialogs = DialogConfig::Texas;

/// How far down the dealer's picture her hands are.
constexpr double kDealersHands = 0.75;
constexpr int kKissFrames = 7;
constexpr double kKissTime = 1000;
constexpr int kHeartLevel = 50;
constexpr double kHeartTime = 1000;
constexpr double kHeartBurstScale = 1.8;

} // namespace

void TexasRoomSceneUI::onShowRoomMenu()
{
    changeSelect(RoomFocus::StatusBar);
}

void TexasRoomSceneUI::onHideRoomMenu()
{
    events().dispatch(g_Event->kStatusBarHide);
}

void TexasRoomSceneUI::onKeyDownBack()
{
    if (!m_controllerEn)
        showExitGameDialog();
}

void TexasRoomSceneUI::onRoomMenuClick(RoomMenuIndex index)
{
    g_Report->reportD(ReportEvent::kTexasHomeMenu);
    switch (index) {
    case RoomMenuIndex::StandUp:
        showStandDialog();
        g_Report->reportD(ReportEvent::kTexasHomeMenuStandUp);
        break;
    case RoomMenuIndex::Lobby:
        g_Report->reportD(ReportEvent::kTexasHomeMenuHall);
        showExitGameDialog();
        break;
    case RoomMenuIndex::ChangeTable:
        g_Report->reportD(ReportEvent::kTexasMenuSwitchingTable);
        ctr().changeRoom();
        break;
    case RoomMenuIndex::HandChart:
        g_DialogManager->closeDialog(Dialogs::CardTypeDialog);
        m_cardTypeDialog = g_DialogManager->showDialog(Dialogs::CardTypeDialog);
        g_Report->reportD(ReportEvent::kTexasHomeMenuPower);
        break;
    case RoomMenuIndex::Tutorial:
        g_Report->reportD(ReportEvent::kTexasHomeMenuTeaching);
        startTutorial();
        break;
    }
}

void TexasRoomSceneUI::startTutorial()
{
    const UserPtr self = Table::getInstance().getUserSelf();
    if (self && (self->getPlayState() == PlayState::WAIT_STATUS || self->getIsLeave() || self->getIsFold())) {
        ctr().setToWhere(TexasRoomSceneCtr::Destination::Tutorial);
        ctr().onBack();
    } else {
        g_TexasManager->showToast(g_Language->get("texas_tutorial_in_hand"));
    }
}

void TexasRoomSceneUI::showExitGameDialog()
{
    confirmIfInHand("texas_exitRoom_tips01", "texas_exitRoom_tips02", "texas_ok_exit",
        handler(&ctr(), &TexasRoomSceneCtr::onBack));
}

void TexasRoomSceneUI::showStandDialog()
{
    confirmIfInHand("texas_standUp_tips01", "texas_standUp_tips02", "texas_ok_standUp",
        handler(&ctr(), &TexasRoomSceneCtr::onRequestStandUp));
}

/// Acts at once when the player has nothing to lose by it. The texts are keys of the text table.
void TexasRoomSceneUI::confirmIfInHand(std::string_view message, std::string_view heldSeatMessage,
    std::string_view button, Callback<void()> action)
{
    const UserPtr self = Table::getInstance().getUserSelf();
    if (!self || !self->getIsSeat() || self->getPlayState() == PlayState::WAIT_STATUS
        || (self->getIsFold() && !self->getIsLeave())) {
        action();
        return;
    }
    onShowTipDialog({.title = g_Language->get("texas_winxin_tishi"),
        .msg = g_Language->get(self->getIsLeave() ? heldSeatMessage : message),
        .btnText = g_Language->get(button),
        .callBack = std::move(action)});
    m_texasRoomDialog->isNotReShow = true;
}

void TexasRoomSceneUI::onShowTipDialog(TVDialogData data)
{
    data.roleFile = "games/texas/room/girl1.png";
    data.btnText = data.btnText.value_or(g_Language->get("texas_ok"));
    g_DialogManager->closeDialog(Dialogs::TexasRoomDialog);
    m_texasRoomDialog = typeOf<TexasRoomDialog>(g_DialogManager->showDialog(Dialogs::TexasRoomDialog, data));
}

void TexasRoomSceneUI::hideAllDialog()
{
    if (m_texasRoomDialog && m_texasRoomDialog->isNotReShow)
        g_DialogManager->closeDialog(Dialogs::TexasRoomDialog);
    setDialogsVisible(false);
    onHideRoomMenu();
}

/// A hidden dialog stays open but gets no keys, so they reach the betting panel.
void TexasRoomSceneUI::setDialogsVisible(bool visible)
{
    const std::initializer_list<TVDialogBase*> dialogs{m_texasRoomDialog, m_playerInfoDialog,
        m_cardTypeDialog, g_DialogManager->getDialog(Dialogs::RoomMenu)};
    for (TVDialogBase* dialog : dialogs) {
        if (dialog)
            dialog->setVisible(visible);
    }
}

bool TexasRoomSceneUI::showPlayerInfoDialog(int mid)
{
    const UserPtr user = Table::getInstance().getUser(mid);
    if (!user || (m_playerInfoDialog && mid == m_showPlayerInfoMid))
        return false;
    m_showPlayerInfoMid = mid;
    m_playerInfoDialog =
        typeOf<PlayerInfoDialog>(g_DialogManager->showDialog(Dialogs::PlayerInfoDialog, user));
    return true;
}

void TexasRoomSceneUI::updatePlayerInfoDialog(const UserPtr& user)
{
    if (m_playerInfoDialog && user && user->getMid() == m_showPlayerInfoMid)
        m_playerInfoDialog->refreshUI(user);
}

void TexasRoomSceneUI::onFeeGirl(const DealerTip& tip)
{
    const Player* seat = seatView(tip.seatId);
    // A tip from a seat whose tip still flies shows nothing more; an own tip's flight clears the wait.
    if (!seat || m_tipFlights.at(tip.seatId))
        return;
    const Point tipper = tip.isSelf ? RoomConfig::myPlayerView.chipPos : centreOf(*seat);
    const Size girl = m_girl->getSize();
    MoveChipsParam flight{.from = tipper,
        .to = positionOf(*m_girl) + Point{girl.width / 2, girl.height * kDealersHands},
        .money = tip.tipMoney,
        .time = AnimTimeConfig::girlFeeMoveChip,
        .isShowNum = true};
    if (tip.isSelf) {
        flight.onFinish = handler(this, [this, tip, tipper] {
            tip.callBack();
            playKiss(tipper);
        });
    }
    g_AudioManager->playEffect(AudioConfig::Texas::Movechips);
    m_tipFlights.at(tip.seatId) = own<TeaxMoveChipsAnim>(m_animView, std::move(flight));
    m_tipFlights.at(tip.seatId)->start();
}

void TexasRoomSceneUI::playKiss(Point tipper)
{
    FrameAnimationOptions kiss{
        .time = kKissTime, .onComplete = handler(this, [this, tipper] { onPlayHeart(tipper); })};
    for (int frame = 1; frame <= kKissFrames; ++frame)
        kiss.frames.push_back(spriteFrame("games/texas/pin/girl_kiss_pin", fmt::format("1_{}.png", frame)));
    m_girl->playAnimation(std::move(kiss));
}

void TexasRoomSceneUI::onPlayHeart(Point tipper)
{
    auto* heart = m_rootView->add<Image>("games/texas/room/heart.png");
    heart->setLevel(kHeartLevel);
    const Size girl = m_girl->getSize();
    const Size size = heart->getSize();
    heart->setPos(positionOf(*m_girl)
        + Point{(girl.width - size.width) / 2, (girl.height - size.height) * kDealersHands});

    const auto burst = [heart] {
        heart->stopAllAction();
        heart->runAction(
            FadeOut::create({.time = kHeartTime, .onComplete = handler(heart, &Image::removeSelf)}));
        heart->runAction(
            ScaleTo::create({.scaleX = kHeartBurstScale, .scaleY = kHeartBurstScale, .time = kHeartTime}));
    };
    heart->runAction(FadeIn::create({.time = kHeartTime}));
    heart->runAction(MoveTo::create({.x = tipper.x - girl.width / 2,
        .y = tipper.y - girl.height / 2,
        .time = kHeartTime,
        .onComplete = handler(heart, burst)}));
}

void TexasRoomSceneUI::onAutoBuyChips(const AutoBuyChips& purchase)
{
    g_TexasManager->showToast(fmt::format(
        "{}{}{}", g_Language->get("texas_auto_help_buy"), purchase.money, g_Language->get("texas_chips")));
}

} // namespace gamehall
