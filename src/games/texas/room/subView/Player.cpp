#include "games/texas/room/subView/Player.h"

#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "VeskEngine/util/StringLib.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/SqueezedText.h"
#include "hall/common/animation/CircleAnim.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/gameData/UserInfo.h"

#include <fmt/core.h>

namespace gamehall {
namespace {

constexpr int kDefaultIcon = 1000400;
constexpr double kAvatarRadius = 52;
constexpr double kOwnScale = 1.4;
constexpr int kOwnScaleSlot = 0;
constexpr Size kOwnSize{116, 116};
constexpr Size kOtherSize{100, 100};
constexpr Color kGray{172, 172, 172};

constexpr int kNickLength = 8;
constexpr double kStatusWidth = 129;

constexpr Point kBacksLeft{-17, 34};
constexpr Point kBacksRight{82, 34};
/// The badge of a player who is away counts the last seconds down.
constexpr int kCountdownFrom = 10;
constexpr double kCountdownGap = 4;

bool isSelf(const User& user)
{
    return user.getMid() == g_UserInfo->getMid();
}

bool isInHand(const User& user)
{
    return user.getPlayState() == PlayState::PLAY_STATUS;
}

std::string_view statusKeyOf(BetType action)
{
    switch (action) {
    case BetType::CHIPIN_FOLD:
        return "texas_fold";
    case BetType::CHIPIN_CHECK:
        return "texas_look";
    case BetType::CHIPIN_CALL:
        return "texas_goon";
    case BetType::CHIPIN_RAISE:
        return "texas_add";
    case BetType::CHIPIN_ALL_IN:
        return "texas_allin";
    default:
        return {};
    }
}

} // namespace

Player::Player(int seatId, TeaxRoomAnimManager* teaxRoomAnimManager)
    : m_seatId(seatId)
    , m_teaxRoomAnimManager(teaxRoomAnimManager)
{
    DrawingBase* root = SceneLoader::load(kLayout);
    addChild(root);
    setSize(root->getSize());
    findView();
    m_chips = add<Counter>(CounterOptions{.maxStack = Counter::kBetStacks, .isShowNum = true});
    buildShowdown();
    registerEvent();
}

void Player::findView()
{
    m_emptySitView = find<Node>("EmptySitView");
    m_headerView = find<Node>("HeaderView");
    m_iconView = find<Node>("iconView");
    m_nameTxt = find<Text>("nameTxt");
    m_chipTxt = find<Text>("chipTxt");
    m_backHandCardImg = find<Image>("backHandCardImg");
    m_leaveImg = find<Image>("leaveImg1");
    m_bankerImg = find<Image>("bankerImg");
    m_selectImg = find<Image>("selectImg");
}

void Player::registerEvent()
{
    const auto listen = [this](const auto& event, auto method) {
        events().registerListener(event, this, method);
    };
    listen(TeaxsEvent->ROOM_USER_LOGOUT, &Player::onSitUp);
    listen(TeaxsEvent->ROOM_USER_LOGIN, &Player::onSitDown);
    listen(TeaxsEvent->ROOM_USER_STAND, &Player::onSitUp);
    listen(TeaxsEvent->ROOM_USER_SIT, &Player::onSitDown);
    listen(TeaxsEvent->ROOM_GAME_CLEAN, &Player::onGameStart);
    listen(TeaxsEvent->ROOM_GAME_KEYSEAT, &Player::onKeySeatInfo);
    listen(TeaxsEvent->ROOM_USER_CHIPIN, &Player::onChipin);
    listen(TeaxsEvent->ROOM_USER_ACTION, &Player::onActionOver);
    listen(TeaxsEvent->ROOM_USER_SHOWCARD, &Player::onShowCardType);
    listen(TeaxsEvent->ROOM_USER_UPDATE, &Player::onUpdatePlayer);
    listen(TeaxsEvent->ROOM_GAME_SELECTUSER, &Player::setSelectLight);
    listen(TeaxsEvent->ROOM_GAME_LEAVE, &Player::leaveSeat);
    listen(TeaxsEvent->ROOM_GAME_ROUND, &Player::roundOver);
    listen(TeaxsEvent->ROOM_USER_SHOWWINCARD, &Player::onShowWinCardType);
    listen(TeaxsEvent->ROOM_SHOW_WINCARD, &Player::onShowWinCard);
}

UserPtr Player::modelUser() const
{
    return Table::getInstance().getSitUser(m_seatId);
}

bool Player::isLocalPlayer() const
{
    return m_mid == g_UserInfo->getMid();
}

Size Player::getPlayerSize() const
{
    return isLocalPlayer() ? kOwnSize : kOtherSize;
}

void Player::setHeaderViewGray(bool isGray)
{
    m_headerView->setColor(isGray ? kGray : kNoTint);
}

void Player::tint(const User* user, bool isGray)
{
    setHeaderViewGray(isGray || (user && user->getIsLeave()));
}

void Player::setStatusLine(std::string text)
{
    setSqueezedText(*m_nameTxt, std::move(text), kStatusWidth);
}

void Player::showStatus(std::string_view textKey)
{
    setStatusLine(textKey.empty() ? std::string() : g_Language->get(textKey));
}

void Player::showNickName(std::string_view nickName)
{
    setStatusLine(
        utf8len(nickName) > kNickLength ? utf8SubStr(nickName, kNickLength) + "…" : std::string(nickName));
}

void Player::showPlayState(const User& user)
{
    if (user.isPlaying())
        showNickName(user.getNickName());
    else
        showStatus(isInHand(user) ? "texas_fold" : "texas_wait_next_round");
    tint(&user, !user.isPlaying());
}

void Player::onSitDown(const UserPtr& user)
{
    if (user && user->getSeatId() == m_seatId)
        m_teaxRoomAnimManager->addCall(handler(this, [this, user] { sitDown(*user); }));
}

void Player::sitDown(const User& user)
{
    m_mid = user.getMid();
    m_headerView->setVisible(true);
    m_emptySitView->setVisible(false);
    showAvatar(user.getIcon().value_or(kDefaultIcon));
    setEnlarged(isSelf(user));
    m_leaveImg->setVisible(false);
    m_chipTxt->setTextToFit(ToolsUtil::formatMoney(user.getBuyMoney()));
    showPlayState(user);
    m_backHandCardImg->setVisible(false);
    if (user.isPlaying())
        showHandCard(2);
}

void Player::showAvatar(int icon)
{
    gamehall::destroy(m_iconImg);
    // The server may name an avatar that this build does not have.
    m_iconImg = m_iconView->add<CircleImage>(
        ToolsUtil::pictureOr(ToolsUtil::getHeadPath(icon), ToolsUtil::getHeadPath(kDefaultIcon)));
    m_iconImg->setRadius(kAvatarRadius);
    m_iconImg->setAlign(kAlignCenter);
    m_iconImg->setSideImage("hall/common/mask/t_pixels.png");
    // Under a countdown or a glow that is playing already.
    m_iconImg->setLevel(-1);
}

void Player::setEnlarged(bool enlarged)
{
    for (DrawingBase* node : std::array<DrawingBase*, 2>{m_iconView, m_selectImg}) {
        if (enlarged)
            node->addPropScaleSolid(kOwnScaleSlot, kOwnScale, kOwnScale, {kCenterDrawing});
        else if (!node->checkAddProp(kOwnScaleSlot))
            node->removeProp(kOwnScaleSlot);
    }
}

void Player::onSitUp(const UserPtr& user)
{
    if (user)
        m_teaxRoomAnimManager->addCall(handler(this, [this, user] { sitUp(*user); }));
}

void Player::sitUp(const User& user)
{
    // Every seat hears each stand-up; the others keep a showdown that is still on the table.
    if (m_mid != user.getMid())
        return;
    hideCardType();
    hideCard();
    m_mid.reset();
    hideChipin();
    setEnlarged(false);
    m_headerView->setVisible(false);
    m_emptySitView->setVisible(true);
}

void Player::onGameStart()
{
    hideCard();
    m_bankerImg->setVisible(false);
    const UserPtr user = modelUser();
    if (!user)
        return;
    tint(user.get(), false);
    showNickName(user->getNickName());
    hideCardType();
    m_backHandCardImg->setVisible(false);
}

void Player::onKeySeatInfo(const KeySeatInfo& seats)
{
    placeMarks();
    const UserPtr user = modelUser();
    if (!user || !(isInHand(*user) || (user->getPlayState() == PlayState::WAIT_STATUS && user->getIsFold())))
        return;
    m_bankerImg->setVisible(seats.dealSeatId == m_seatId);
    if (seats.smallSeatId == m_seatId || seats.bigSeatId == m_seatId) {
        showStatus(seats.smallSeatId == m_seatId ? "texas_smallBlind" : "texas_bigBlind");
        tint(user.get(), false);
    } else {
        showPlayState(*user);
    }
}

void Player::placeMarks()
{
    const int displaySeat = Table::getInstance().getUISeatId(m_seatId);
    // The local player's seat stays at the bottom when he stands up, and whoever sits there next bets there.
    const UserPtr user = modelUser();
    if ((user && isSelf(*user)) || getPos() == RoomConfig::mySeatPos) {
        m_chips->setPos(RoomConfig::myPlayerView.chipView - RoomConfig::mySeatPos);
        m_bankerImg->setPos(RoomConfig::myPlayerView.banker - RoomConfig::mySeatPos);
    } else if (isSeatId(displaySeat)) {
        const RoomConfig::SeatPlace& place = RoomConfig::playerView.at(static_cast<size_t>(displaySeat));
        m_chips->setPos(place.chipView - place.pos);
        m_bankerImg->setPos(place.banker - place.pos);
    }
    // The first dealt card flies to the backs before they are shown.
    placeCardBacks();
}

void Player::placeCardBacks()
{
    const int displaySeat = Table::getInstance().getUISeatId(m_seatId);
    m_backHandCardImg->setPos(displaySeat >= 1 && displaySeat <= kSeatCount / 2 ? kBacksLeft : kBacksRight);
}

void Player::showHandCard(int num)
{
    if (isLocalPlayer())
        return;
    placeCardBacks();
    m_backHandCardImg->setFile(
        num == 1 ? "games/texas/room/poker/backCard1.png" : "games/texas/room/poker/backCard2.png");
    m_backHandCardImg->setVisible(true);
}

void Player::onChipin(const UserPtr& user)
{
    hideChipin();
    if (!user || user->getSeatId() != m_seatId)
        return;
    showStatus("texas_betting");
    m_waitingAnim = own<CircleAnim>();
    m_waitingAnim->setTimerOutCallBack2([] { events().dispatch(TeaxsEvent->ROOM_GAME_CLOSECONTROLLER); });
    // Not in the avatar, which a queued sit-down may have yet to make, or to replace.
    const Size size = m_iconView->getSize();
    m_waitingAnim->play(m_iconView, 0, Table::getInstance().getChipinTime(), size.width, size.height);
}

void Player::hideChipin()
{
    gamehall::destroy(m_waitingAnim);
}

void Player::onActionOver(const UserAction& action)
{
    hideChipin();
    if (action.seatId != m_seatId)
        return;
    const bool folds = action.iOptType == BetType::CHIPIN_FOLD;
    showStatus(statusKeyOf(action.iOptType));
    tint(modelUser().get(), folds);
    m_backHandCardImg->setVisible(!folds && !isLocalPlayer());
}

void Player::onUpdatePlayer(const UserRecord& record)
{
    if (record.onlyForData || (record.mid != getMid() && record.seatId != m_seatId))
        return;
    if (record.money)
        m_chipTxt->setTextToFit(std::to_string(*record.money));
    hideChipin();
}

void Player::roundOver()
{
    if (const UserPtr user = modelUser(); user && user->isPlaying() && user->getBuyMoney() != 0)
        showPlayState(*user);
}

void Player::setSelectLight(const SeatSelection& selection)
{
    m_selectImg->setVisible(selection.seatId == m_seatId && selection.show);
}

void Player::leaveSeat(const KeepSeatState& state)
{
    if (!m_mid || state.mid != m_mid)
        return;
    setHeaderViewGray(state.isLeave);
    m_leaveImg->setVisible(state.isLeave);
    const bool countsDown = state.remainLeaveTime <= kCountdownFrom;
    m_leaveImg->find("noTimeText")->setVisible(!countsDown);
    DrawingBase* away = m_leaveImg->find("TimeText");
    away->setVisible(countsDown);
    auto* seconds = m_leaveImg->find<Text>("TimeNoText");
    seconds->setVisible(countsDown);
    seconds->setTextToFit(fmt::format("({}s)", state.remainLeaveTime));
    // The word and its seconds share the badge's middle, whatever the edition's word is long.
    const double width = away->getSize().width + kCountdownGap + seconds->getSize().width;
    away->setPos((away->getSize().width - width) / 2, std::nullopt);
    seconds->setPos((width - seconds->getSize().width) / 2, std::nullopt);
}

} // namespace gamehall
