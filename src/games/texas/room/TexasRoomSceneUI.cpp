// How the room view is built, what it listens to, and how it ends.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/core/StillLayers.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/config/AnimTimeConfig.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/room/subView/Counter.h"
#include "games/texas/room/subView/Player.h"
#include "games/texas/room/subView/StatusBarEn.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/language/Language.h"
#include "hall/gameData/UserInfo.h"

namespace gamehall {
namespace {

enum Layer { kSeatLayer = 1, kFlightLayer, kHandLayer };
constexpr int kSeatLevel = 1;
constexpr int kMainPotLabel = 1;
constexpr int kPotStacks = 5;
/// The side pots stand 81 apart, so that five stacks of a pot stand closer than a bet's, just overlapping.
constexpr double kPotStackSpacing = 14;
constexpr double kHeartBeatScale = 1.2;

/// Hidden cards have the large sheets decoded while the seats fill, and keep them from hand to hand.
void loadCardsAhead(DrawingBase& room)
{
    using enum PokerWay;
    for (const PokerWay way : {COMMON_CARD1, NORMAL_CARD, HAND_POKER_LEFT})
        room.add<Poker>(0, way)->setVisible(false);
}

} // namespace

TexasRoomSceneUI::TexasRoomSceneUI(TexasRoomScene* delegate)
    : m_teaxRoomAnimManager(own<TeaxRoomAnimManager>())
    , mDelegate(delegate)
{
    // The model must subscribe before the view does, whoever the controller is.
    Table::getInstance();
    // The room's first frame shows dozens of pictures, the seats' avatars among them.
    ResImage::decodeTogetherUntilDrawn();
    loadLayout();
    loadCardsAhead(*this);
    findView();
    onShowLoading();
    registerEvent();
    initRoomMenu();
    g_AudioManager->playMusic(AudioConfig::Texas::BGM_ROOM);
    // The hall has mostly decoded them already, unless the room came too soon after it.
    loadSoundsOfAHand();
}

void TexasRoomSceneUI::dtor()
{
    gamehall::destroy(m_teaxRoomAnimManager);
    onHideController();
    onHideSitDownController();
    unBindKey();
    onHideLoading();
    Table::releaseInstance();
    g_AudioManager->stopMusic();
    TexasRoomView::dtor();
}

void TexasRoomSceneUI::loadLayout()
{
    setFillParent(true, true);
    m_root = SceneLoader::load<Node>(kLayout);
    addChild(m_root);
    // The room's background and its table stand still as long as the room is shown. The frame that first
    // shows the room, which has all of its pictures to upload, draws them as they are; a later one draws them
    // into their picture.
    m_stillLayers.everyFrame(handler(this, [this](int frames) {
        constexpr int kFramesFirst = 2;
        if (frames < kFramesFirst)
            return;
        m_stillLayers.stop();
        drawAsOnePicture(*m_root, std::array<DrawingBase*, 2>{m_root->find("bg"), m_root->find("tableBg")});
    }));
}

void TexasRoomSceneUI::findView()
{
    m_rootView = m_root->find("rootView");
    m_girl = m_root->find<Image>("girl");
    m_girlFeeImg = m_root->find<Image>("feeImg");
    m_poolsMoneyTxt = m_root->find<Text>("poolsMoneyTxt");
    m_blindTxt = m_root->find<Text>("blindTxt");
    m_chipsPoolView = m_root->find("chipsPoolView");
    m_addView = m_root->find("addView");
    m_actionlightView = m_root->find("actionLightView");
    m_animView = m_root->find("AnimView");
    m_handView = m_root->find("HandView");
    m_nextGameView = m_root->find("NextGameView");

    m_addView->setLevel(kSeatLayer);
    m_animView->setLevel(kFlightLayer);
    m_handView->setLevel(kHandLayer);
    m_girlFeeImg->runAction(ScaleTo::create({.scaleX = kHeartBeatScale,
        .scaleY = kHeartBeatScale,
        .time = AnimTimeConfig::girlHeartTime,
        .animType = kAnimLoop}));
}

void TexasRoomSceneUI::registerEvent()
{
    using View = TexasRoomSceneUI;
    const auto on = [this](const auto& event, auto function) {
        events().registerListener(event, this, function);
    };
    on(TeaxsEvent->ROOM_USER_LOGOUT, &View::onUserSitUp);
    on(TeaxsEvent->ROOM_USER_LOGIN, &View::onUserSitDown);
    on(TeaxsEvent->ROOM_USER_STAND, &View::onUserSitUp);
    on(TeaxsEvent->ROOM_USER_SIT, &View::onUserSitDown);
    on(TeaxsEvent->ROOM_GAME_CLEAN, &View::cleanTable);
    on(TeaxsEvent->ROOM_GAME_START, &View::onGameStart);
    on(TeaxsEvent->ROOM_GAME_KEYSEAT, &View::onKeySeatInfo);
    on(TeaxsEvent->ROOM_GAME_DEALCARD, &View::onDealCard);
    on(TeaxsEvent->ROOM_GAME_PUBLICCARD, &View::onDealPublicCard);
    on(TeaxsEvent->ROOM_GAME_ERROR, &View::onGameError);
    on(TeaxsEvent->ROOM_USER_ACTION, &View::onUserAction);
    on(TeaxsEvent->ROOM_GAME_UPDATE, &View::onUpdateRoom);
    on(TeaxsEvent->ROOM_GAME_CONTROLLER, &View::onShowController);
    on(TeaxsEvent->ROOM_GAME_RECONTROLLER, &View::onShowControllerStatus);
    on(TeaxsEvent->ROOM_GAME_CLOSECONTROLLER, &View::onCloseController);
    on(TeaxsEvent->ROOM_USER_CHIPIN, &View::onStartChipin);
    on(TeaxsEvent->ROOM_GAME_ROUND, &View::onRoundEnd);
    on(TeaxsEvent->ROOM_GAME_AWARD, &View::onFinalGame);
    on(TeaxsEvent->ROOM_ROOM_QUICKTIP, &View::onShowQuickTips);
    on(TeaxsEvent->ROOM_MEUN_SHOW, &View::onRoomMenuClick);
    on(TeaxsEvent->ROOM_BET_MONEY, &View::onBetMoney);
}

void TexasRoomSceneUI::initRoomMenu()
{
    const auto& event = TeaxsEvent->ROOM_MEUN_SHOW;
    mBar = m_rootView->add<StatusBarEn>(std::vector<StatusBarEn::Item>{
        {std::string(kMenuPictures[0]), event, RoomMenuIndex::Lobby},
        {std::string(kMenuPictures[1]), event, RoomMenuIndex::ChangeTable},
        {std::string(kMenuPictures[2]), event, RoomMenuIndex::HandChart},
    });
}

void TexasRoomSceneUI::onUpdateRoom(const TableInfo& info)
{
    // Only an entry or a rejoin tells the seat count.
    if (info.maxCount) {
        if (m_playerList.empty())
            buildTable();
        else
            forgetHand();
        onShowPools(info.prizePool.value_or(PrizePool()));
    }
    if (info.smallMoney) {
        m_blindTxt->setText(
            fmt::format("{}: {}/{}", g_Language->get("texas_blind"), *info.smallMoney, 2 * *info.smallMoney));
    }
    for (const auto& [index, card] : info.publicCard.value_or(PublicCards())) {
        if (index >= 1 && index <= kPublicCardCount && isCard(card))
            setCommonCard(index, card).setVisible(true);
    }
}

void TexasRoomSceneUI::buildTable()
{
    for (int seatId = 0; seatId < kSeatCount; ++seatId) {
        auto* seat = m_addView->add<Player>(seatId, m_teaxRoomAnimManager);
        seat->setPos(RoomConfig::playerView.at(seatId).pos);
        seat->setLevel(kSeatLevel);
        m_playerList.emplace_back(seat);
    }
    for (const Point position : RoomConfig::poolsViewPos) {
        CounterOptions options{.maxStack = kPotStacks, .isShowNum = true, .stackSpacing = kPotStackSpacing};
        if (m_poolCounters.empty())
            options.bgType = kMainPotLabel;
        m_poolCounters.emplace_back(m_chipsPoolView->add<Counter>(options))->setPos(position);
    }

    const auto addLight = [this](const RoomConfig::ActionLight& light) {
        auto* image = m_actionlightView->add<Image>(light.image);
        image->setPos(light.pos);
        image->setVisible(false);
        return image;
    };
    m_myActionLight = addLight(RoomConfig::myActionLight);
    for (const RoomConfig::ActionLight& light : RoomConfig::actionLight)
        m_actionLight.emplace_back(addLight(light));
}

/// After a lost connection the table may be in another hand than the one that it shows.
void TexasRoomSceneUI::forgetHand()
{
    onHideController();
    hideActionLights();
    hideHandCard();
    letGoOfHand();
    events().dispatch(TeaxsEvent->ROOM_GAME_CLEAN);
}

TexasRoomSceneCtr& TexasRoomSceneUI::ctr() const
{
    return *mDelegate->getCtr();
}

Player* TexasRoomSceneUI::seatView(int seatId) const
{
    return seatId >= 0 && seatId < std::ssize(m_playerList) ? m_playerList[seatId].get() : nullptr;
}

Point TexasRoomSceneUI::positionOf(const DrawingBase& node) const
{
    return node.getAbsolutePos() - m_rootView->getAbsolutePos();
}

Point TexasRoomSceneUI::centreOf(const DrawingBase& node) const
{
    const Size half = node.getSize() / 2;
    return positionOf(node) + Point{half.width, half.height};
}

bool TexasRoomSceneUI::isLocalPlayer(const UserPtr& user)
{
    return user && user->getMid() == g_UserInfo->getMid();
}

} // namespace gamehall
