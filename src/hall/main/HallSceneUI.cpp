#include "hall/main/HallSceneUI.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/ui/UrlImage.h"
#include "VeskEngine/core/SceneLoader.h"
#include "config/KeysConfig.h"
#include "hall/common/animation/MoveEffectAnim.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/DictName.h"
#include "hall/global/GlobalManager.h"
#include "hall/login/LoginCtr.h"
#include "hall/main/HallScene.h"
#include "hall/main/HallSceneCtr.h"
#include "hall/toolbar_en/HallToolBarEn.h"
#include "hall/voice/GlobalVoiceCtr.h"

namespace gamehall {
namespace {

constexpr std::string_view kDefaultBackground = "hall/bg/801.png";
constexpr std::string_view kNewerKey = "newer";
constexpr int kTopLevel = 100;

} // namespace

HallSceneUI::HallSceneUI(HallScene& delegate)
    : mDelegate(delegate)
{
    addChild(SceneLoader::load("hall/main/hall_scene_layout"));
    setFillParent(true, true);
    mBg = find("bgView")->add<UrlImage>(kDefaultBackground);
    mBg->setFillParent(true, true);
    find("top")->setLevel(kTopLevel);

    g_KeyManager->bind(find("startBg"), HallKeys::kQuickStart, this, &HallSceneUI::onKeyHandlerEvent);
    g_KeyManager->bind(find("lobbyBg"), HallKeys::kLobby, this, &HallSceneUI::onKeyHandlerEvent);
    g_KeyManager->pushEntry(HallKeys::kQuickStart);
    events().registerListener(
        g_Event->kOnToolBarItemToBottomEn, this, [] { g_KeyManager->setCurEntry(HallKeys::kQuickStart); });
}

void HallSceneUI::createToolBar()
{
    if (!mToolBar)
        mToolBar = find("top")->add<HallToolBarEn>(g_DataManager->getHallData().getHallConfigInfo());
}

HallToolBarEn* HallSceneUI::getToolBar() const
{
    return mToolBar;
}

void HallSceneUI::refreshUI(const HallRefresh& data)
{
    if (mToolBar)
        mToolBar->refreshUI(data);
    if (data.bg)
        mBg->setFile(ToolsUtil::pictureOr(*data.bg, kDefaultBackground));
    if (data.bgUrl)
        mBg->setUrl(*data.bgUrl);
    if (data.showLogin)
        LoginCtr::showCheckNetWorkDialog();
    initVoiceView();
}

void HallSceneUI::onKeyHandlerEvent(const FocusParam& param)
{
    auto* panel = param.view<DrawingBase>();
    if (param.event == KOnEnter) {
        onClick(param.entry);
    } else if (param.event == KOnFocus) {
        onFocus(*panel, param.entry);
    } else if (param.event == KNone && param.key == KTop) {
        gamehall::destroy(m_anim);
        events().dispatch(g_Event->kOnToolBarItemToTopEn, panel);
    }
}

void HallSceneUI::onFocus(const DrawingBase& panel, int entry)
{
    g_AudioManager->playEffect(AudioConfig::Hall::FOCUS);
    const Point pos = panel.getPos();
    if (!m_anim) {
        m_anim = find("lightView")->add<MoveEffectAnim>("hall/texas_en/pokerSelected.png");
        m_anim->setPos(pos);
        m_anim->setImgSize(panel.getSize());
    }
    m_anim->addAnim({.pos = pos, .size = panel.getSize(), .callback = handler(this, [this, entry] {
                         lightPanel(entry);
                     })});
}

void HallSceneUI::lightPanel(int entry)
{
    const auto light = [this](std::string_view footlight, std::string_view shade, bool lit) {
        find<Image>(footlight)->setFile(lit ? "hall/texas_en/light.png" : "hall/texas_en/shade.png");
        find(shade)->setVisible(!lit);
    };
    light("cycleImg1", "startShape", entry == HallKeys::kQuickStart);
    light("cycleImg2", "lobbyShape", entry == HallKeys::kLobby);
}

void HallSceneUI::onClick(int entry)
{
    const GameModule* poker = g_GlobalManager->loadTexas();
    if (entry == HallKeys::kLobby)
        g_Director->runWithScene(poker->getMainScene());
    else
        mDelegate.getCtr()->quickPlayGame();
}

void HallSceneUI::initVoiceView()
{
    constexpr std::string_view kFrame = "hall/market/code_1.png";
    const GlobalVoiceCtr* voice = g_GlobalManager->getGlobalVoiceCtr();
    const std::string address = voice ? voice->getDownUrl().value_or("") : "";
    if (address.empty())
        return;
    find("voiceBg")->setVisible(true);
    DrawingBase* view = find("voiceView");
    view->removeAllChildren();
    view->add<Image>(kFrame)->setFillParent(true, true);
    view->add<Image>(ToolsUtil::pictureOr(address, kFrame))->setFillParent(true, true);
}

DrawingBase* HallSceneUI::addNewerPicture(const char* file)
{
    auto* picture = add<Image>(file);
    picture->setFillParent(true, true);
    return picture;
}

void HallSceneUI::showNewerView()
{
    const Json seen = g_DataManager->loadDataByKey(DictName::Hall, kNewerKey).value_or(Json());
    if (checkbool(field(seen, "showed")))
        return;
    m_newerWelcome = addNewerPicture("hall/newer/newer_register_welcome.png");
    g_KeyManager->bind(m_newerWelcome, HallKeys::kWelcomePicture, this, &HallSceneUI::onNewerHandlerEvent);
    g_KeyManager->pushEntry(HallKeys::kWelcomePicture);
    g_DataManager->saveDataByKey(DictName::Hall, kNewerKey, {{"showed", true}});
}

void HallSceneUI::onNewerHandlerEvent(const FocusParam& param)
{
    if (param.event != KOnEnter)
        return;
    g_KeyManager->popEntry();
    showNewerGameMaskView();
}

void HallSceneUI::showNewerGameMaskView()
{
    closeNewerView();
    m_newerMask = addNewerPicture("hall/newer/newer_game_mask.png");
    mDelegate.setNewer(true);
}

void HallSceneUI::closeNewerView()
{
    for (DrawingBase* picture : {m_newerWelcome.get(), m_newerMask.get()}) {
        if (picture)
            picture->setVisible(false);
    }
}

} // namespace gamehall
