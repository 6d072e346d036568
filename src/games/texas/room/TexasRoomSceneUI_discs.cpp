// The controls that the room itself does not open: the sit-down button, the button discs with their quick
// raise, and the hint balloons.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/ui/RichText.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/DialogConfig.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/subView/Controller.h"
#include "games/texas/room/subView/QuickPop.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/UserInfo.h"

namespace gamehall {
namespace {

constexpr Point kSitDownPos{1047, 650};
constexpr double kSitDownFontSize = 20;
constexpr Size kDiscSize{200, 200};
constexpr double kDiscMargin = 30;
constexpr int64_t kLeastCoinsToChangeTable = 20;

constexpr Color kKeyNameColor{180, 255, 0};
constexpr int kHintStyle = 2;

DrawingBase* showHint(DrawingBase& parent, RichContent text, BalloonData balloon)
{
    balloon.components = create<RichText>(
        RichTextOptions{.str = std::move(text), .fontSize = 24, .rowWidth = 270, .rowHeight = 20});
    balloon.id = kHintStyle;
    return UIUtil::showBalloonExt(balloon)->addTo(&parent);
}

} // namespace

void TexasRoomSceneUI::onShowSitDownController()
{
    onHideSitDownController();
    m_sitDownButton = m_addView->add<Image>("games/texas/room/controllerEn/foldBtn.png");
    m_sitDownButton->setPos(kSitDownPos);
    m_sitDownButton->add<Text>("SitDown", TextOptions{.fontSize = kSitDownFontSize, .color = kNoTint})
        ->setAlign(kAlignCenter);
    // The button is the binding's target, so that it gives the focus back when it goes.
    g_KeyManager->bind(m_sitDownButton, TexasKeys::kSitDown, m_sitDownButton.get(),
        [this](const FocusParam& param) { onUserClickSitDownButton(param); });
    g_KeyManager->pushEntry(TexasKeys::kSitDown);
}

void TexasRoomSceneUI::onUserClickSitDownButton(const FocusParam& param)
{
    if (param.event == KOnEnter)
        ctr().onShowBuyDialog();
}

void TexasRoomSceneUI::onHideSitDownController()
{
    gamehall::destroy(m_sitDownButton);
}

Controller* TexasRoomSceneUI::addCornerDisc(std::string_view centreKey)
{
    auto* disc = add<Controller>();
    disc->setSize(kDiscSize);
    disc->setPos(
        getSize().width - kDiscSize.width - kDiscMargin, getSize().height - kDiscSize.height - kDiscMargin);
    for (const DiscKey arrow : {DiscKey::Up, DiscKey::Down, DiscKey::Left, DiscKey::Right})
        disc->setBtnArr(arrow, false, " ");
    disc->setCenterBtn(true, "", "", g_Language->get(centreKey));
    disc->setMenuListener(handler(this, &TexasRoomSceneUI::onShowRoomMenu));
    return disc;
}

void TexasRoomSceneUI::onShowChangeRoomController()
{
    gamehall::destroy(m_controller);
    gamehall::destroy(m_sitDownController);
    onHideRoomMenu();
    onHideSitDownController();
    m_sitDownController = addCornerDisc("texas_userInfo_title");
    m_sitDownController->setBtnArr(DiscKey::Up, true, g_Language->get("texas_dashang"));
    if (g_UserInfo->getMoney() >= kLeastCoinsToChangeTable)
        m_sitDownController->setBtnArr(DiscKey::Right, true, g_Language->get("texas_changeTable"));
    m_sitDownController->setOnBtnListener(handler(this, &TexasRoomSceneUI::onChangeRoomDiscClick));
}

void TexasRoomSceneUI::onChangeRoomDiscClick(DiscKey key)
{
    if (key == DiscKey::Right) {
        g_Report->reportD(ReportEvent::kTexasPanelSwitchingTable);
        ctr().changeRoom();
    } else if (key == DiscKey::Up) {
        ctr().onRequestGirlFee();
    } else if (key == DiscKey::Centre && showPlayerInfoDialog(g_UserInfo->getMid())) {
        ctr().requestPlayerInfo(g_UserInfo->getMid());
    }
}

void TexasRoomSceneUI::onShowLeaveController()
{
    if (m_leaveController)
        return;
    m_leaveController = addCornerDisc("texas_back_seat");
    m_leaveController->setOnBtnListener(handler(this, [this] {
        g_Report->reportD(ReportEvent::kTexasReturnSeat);
        ctr().onRequestLeaveSeat();
    }));
}

void TexasRoomSceneUI::hideLeaveController()
{
    gamehall::destroy(m_leaveController);
}

void TexasRoomSceneUI::onShowFeeGirlTips()
{
    m_teaxRoomAnimManager->addCall(handler(this, [this] {
        gamehall::destroy(m_girlFeeTips);
        m_girlFeeTips = showHint(*m_addView,
            {{.text = g_Language->get("texas_hint_press")},
                {.text = g_Language->get("texas_hint_up"), .color = kKeyNameColor},
                {.text = g_Language->get("texas_hint_then")},
                {.text = g_Language->get("texas_hint_ok"), .color = kKeyNameColor},
                {.text = g_Language->get("texas_hint_tip_dealer")}},
            {.x = -760, .y = -210, .removeTime = 3000, .flipX = false});
    }));
}

void TexasRoomSceneUI::onShowControllerStatus(const DiscButtons& buttonInfo)
{
    if (!m_controller)
        return;
    constexpr std::array kArrows{DiscKey::Up, DiscKey::Down, DiscKey::Left, DiscKey::Right};
    for (size_t i = 0; i < std::min(kArrows.size(), buttonInfo.arrows.size()); ++i)
        m_controller->setBtnArr(kArrows[i], buttonInfo.arrows[i].enable, buttonInfo.arrows[i].text);
    if (const auto& centre = buttonInfo.centre)
        m_controller->setCenterBtn(centre->enable, centre->text1, centre->text2, centre->text3);
}

void TexasRoomSceneUI::onShowQuickTips()
{
    if (!m_controller || m_quickTips)
        return;
    m_quickTips = showHint(*m_controller,
        {{.text = g_Language->get("texas_hint_hold")},
            {.text = g_Language->get("texas_hint_up"), .color = kKeyNameColor},
            {.text = g_Language->get("texas_hint_quick_raise")}},
        {.x = 500, .y = -85, .removeTime = 1'500'000, .flipX = true});
}

void TexasRoomSceneUI::onShowQuickPop()
{
    onHideQuickPop();
    gamehall::destroy(m_quickTips);
    if (!m_controller)
        return;
    const Point position = m_controller->getPos();
    const Size size = m_controller->getSize();
    auto* pop = typeOf<QuickPop>(g_DialogManager->showDialog(DialogConfig::Texas::QuickPop,
        {.choices = ctr().getQuickButtonInfo(),
            .disc = {position.x, position.y, size.width, size.height},
            .func = handler(this, &TexasRoomSceneUI::onQuickClick)}));
    pop->setBackListener(handler(this, &TexasRoomSceneUI::onQuickBackClick));
    pop->setAlpha(0);
}

void TexasRoomSceneUI::onQuickClick(const QuickButtonInfo& choices, bool isEnter)
{
    if (choices.index < 1 || choices.index > std::ssize(choices.money))
        return;
    const int64_t money = choices.money[choices.index - 1];
    if (isEnter) {
        onBetMoney(money == choices.needCall ? BetRequest{BetType::CHIPIN_CALL, money}
                                             : BetRequest{BetType::CHIPIN_RAISE, money + choices.chipMoney});
    } else if (m_controller && money == choices.buyMoney) {
        m_controller->setCenterBtn(true, "", "", "All In");
    } else if (m_controller) {
        m_controller->setCenterBtn(true, "+" + ToolsUtil::formatMoney(money), g_Language->get("texas_ok"));
    }
}

void TexasRoomSceneUI::onQuickBackClick()
{
    onHideQuickPop();
    ctr().onBackQuick();
}

void TexasRoomSceneUI::onHideQuickPop()
{
    g_DialogManager->closeDialog(DialogConfig::Texas::QuickPop);
}

} // namespace gamehall
