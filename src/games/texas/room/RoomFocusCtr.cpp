#include "games/texas/room/RoomFocusCtr.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Image.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "games/texas/room/TexasRoomView.h"
#include "games/texas/room/data/Table.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/report/Report.h"

namespace gamehall {
namespace {

constexpr std::string_view kFrameImage = "games/texas/room/player/userSelectBG.png";
constexpr std::string_view kHeartFocused = "games/texas/room/fee/feeFocus.png";
constexpr std::string_view kHeartNormal = "games/texas/room/fee/feeNormal.png";
constexpr Size kFrameSize{124, 124};
constexpr double kHeartMargin = 10;
/// The status bar lies above the heads to the left of this.
constexpr double kStatusBarReach = 480;

void select(SeatSelection selection)
{
    events().dispatch(TeaxsEvent->ROOM_GAME_SELECTUSER, selection);
}

} // namespace

RoomFocusCtr::RoomFocusCtr(TexasRoomScene* scene)
    : m_scene(scene)
{
    events().registerListener(TeaxsEvent->DELETE_MOVEEFFECT, this, &RoomFocusCtr::removeAnim);
}

void RoomFocusCtr::dtor()
{
    removeAnim();
    Object::dtor();
}

TexasRoomView& RoomFocusCtr::view() const
{
    return *m_scene->getUI();
}

Point RoomFocusCtr::placeOf(const DrawingBase& node) const
{
    return view().getAddView()->convertSurfacePointToView(node.getAbsolutePos());
}

void RoomFocusCtr::onKeyHandlerEvent(const FocusParam& param)
{
    const auto* target = param.view<DrawingBase>();
    if (!target || !m_scene->getUI())
        return;
    if (param.event == KOnFocus)
        g_AudioManager->playEffect(AudioConfig::Texas::Foucs);
    else if (param.event == KOnEnter)
        removeAnim();

    if (const auto seatId = view().getSeatIdOfHead(*target))
        onHeadEvent(param, *target, *seatId);
    else if (target == view().getHeart())
        onHeartEvent(param, *view().getHeart());
    else if (param.event == KOnFocus)
        view().onShowRoomMenu();
}

void RoomFocusCtr::onHeadEvent(const FocusParam& param, const DrawingBase& head, int seatId)
{
    switch (param.event) {
    case KOnFocus:
        focusHead(head, seatId);
        break;
    case KOnLoseFocus:
        // The seat may have moved since the resting frame was put on it.
        if (m_anim && !m_anim->getVisible())
            m_anim->setPos(placeOf(head));
        // A glide still on its way to this head would light it once the focus had gone on to the status bar.
        ++m_index;
        select({.seatId = seatId, .show = false});
        break;
    case KOnEnter:
        enterHead(seatId);
        break;
    case KNone:
        if (param.key == KTop && placeOf(head).x < kStatusBarReach)
            glideToStatusBar();
        break;
    }
}

void RoomFocusCtr::onHeartEvent(const FocusParam& param, Image& heart)
{
    switch (param.event) {
    case KOnFocus:
        if (m_anim) {
            const Size size{heart.getSize().width + kHeartMargin, heart.getSize().height + kHeartMargin};
            glideAndSelect({.pos = placeOf(heart), .size = size}, {.seatId = kNoSeat});
        }
        heart.setFile(kHeartFocused);
        break;
    case KOnLoseFocus:
        heart.setFile(kHeartNormal);
        break;
    case KOnEnter:
        m_scene->getCtr()->onRequestGirlFee();
        break;
    case KNone:
        if (param.key == KBottom) {
            heart.setFile(kHeartNormal);
            view().changeSelect(RoomFocus::OwnSeat);
        }
        break;
    }
}

void RoomFocusCtr::focusHead(const DrawingBase& head, int seatId)
{
    const SeatSelection selection{.seatId = seatId, .show = true};
    // A frame that rests on this head already would swing out and back.
    if (m_anim && !m_anim->getVisible() && m_anim->getPos() == placeOf(head))
        return select(selection);
    if (m_anim) {
        glideAndSelect({.pos = placeOf(head), .size = head.getSize(), .bazier = true}, selection);
        return;
    }
    m_anim = view().getAddView()->add<MoveEffectAnim>(kFrameImage);
    m_anim->setPos(placeOf(head));
    m_anim->setImgSize(kFrameSize);
    m_anim->setVisible(false);
    select(selection);
}

void RoomFocusCtr::enterHead(int seatId)
{
    const Table& table = Table::getInstance();
    if (const UserPtr user = table.getSitUser(seatId)) {
        g_Report->reportD(ReportEvent::kTexasRoomHead);
        if (view().showPlayerInfoDialog(user->getMid()))
            m_scene->getCtr()->requestPlayerInfo(user->getMid());
    } else if (const UserPtr self = table.getUserSelf(); !self || !self->getIsSeat()) {
        m_scene->getCtr()->onShowBuyDialog();
    }
}

void RoomFocusCtr::glideAndSelect(MoveEffectAnim::Move move, SeatSelection selection)
{
    move.callback = handler(this, [this, selection, index = ++m_index] {
        if (index != m_index)
            return;
        m_anim->setVisible(false);
        select(selection);
    });
    m_anim->addAnim(std::move(move));
    m_anim->setVisible(true);
}

void RoomFocusCtr::glideToStatusBar()
{
    const DrawingBase* item = view().getBarFocus();
    if (!m_anim || !item)
        return;
    const auto arrive = [this] {
        m_anim->setVisible(false);
        view().refreshBarFocus(m_anim);
    };
    m_anim->setVisible(true);
    m_anim->addAnim({.pos = placeOf(*item), .size = item->getSize(), .callback = handler(this, arrive)});
}

void RoomFocusCtr::removeAnim()
{
    gamehall::destroy(m_anim);
}

} // namespace gamehall
