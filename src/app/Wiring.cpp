#include "app/Wiring.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "games/texas/GameMainCtr.h"
#include "hall/appinfo/AppInfoScene.h"
#include "hall/bankrupt/BankruptDialog.h"
#include "hall/common/dialog/RunningTukDialog.h"
#include "hall/common/dialog/TVActionDialog.h"
#include "hall/common/dialog/TVDialog.h"
#include "hall/common/dialog/TVLoadingDialog.h"
#include "hall/common/event/Event.h"
#include "hall/exchange/ExchangeScene.h"
#include "hall/exchange/PhoneInputDialog.h"
#include "hall/feature/FeatureScene.h"
#include "hall/gameSetting/audioSetting/AudioSettingScene.h"
#include "hall/help/about/AboutScene.h"
#include "hall/help/feedback/FeedBackDialog.h"
#include "hall/main/HallScene.h"
#include "hall/market/MarketScene.h"
#include "hall/market/payScene/PayScene.h"
#include "hall/notice/NoticeDialog.h"
#include "hall/redPacket/RedPacketSendScene.h"
#include "hall/redPacket/dialog/RedPacketAccountDialog.h"
#include "hall/update/UpdateDialog.h"
#include "hall/userinfo/UserInfoScene.h"
#include "hall/voice/VoiceConnectDialog.h"

namespace gamehall {

void registerScenes()
{
    g_Director->setHallScene(Scenes::HallScene);
    g_Director->registerScene<HallScene>(Scenes::HallScene);
    g_Director->registerScene<PayScene>(Scenes::PayScene);
    g_Director->registerScene<MarketScene>(Scenes::MarketScene);
    g_Director->registerScene<UserInfoScene>(Scenes::UserInfoScene);
    g_Director->registerScene<AboutScene>(Scenes::AboutScene);
    g_Director->registerScene<NotOfferedScene>(Scenes::HelpScene);
    g_Director->registerScene<NotOfferedScene>(Scenes::FeedBackScene);
    g_Director->registerScene<AudioSettingScene>(Scenes::AudioSettingScene);
    g_Director->registerScene<ExchangeScene>(Scenes::ExchangeScene);
    g_Director->registerScene<RedPacketSendScene>(Scenes::RedPacketSendScene);
    g_Director->registerScene<AppInfoScene>(Scenes::AppInfoScene);
}

void registerDialogs()
{
    g_DialogManager->registerDialog<TVLoadingDialog>(DialogConfig::TVLoadingDialog);
    g_DialogManager->registerDialog<RunningTukDialog>(DialogConfig::RunningTukDialog);
    g_DialogManager->registerDialog<TVDialog>(DialogConfig::TVDialog);
    g_DialogManager->registerDialog<TVDialog>(DialogConfig::ChcktNetworkTipsDialog);
    g_DialogManager->registerDialog<TVActionDialog>(DialogConfig::TVActionDialog);
    g_DialogManager->registerDialog<BankruptDialog>(DialogConfig::BankruptDialog);
    g_DialogManager->registerDialog<NoticeDialog>(DialogConfig::NoticeDialog);
    g_DialogManager->registerDialog<FeedBackDialog>(DialogConfig::FeedBackDialog);
    g_DialogManager->registerDialog<PhoneInputDialog>(DialogConfig::PhoneInputDialog);
    g_DialogManager->registerDialog<RedPacketAccountDialog>(DialogConfig::RedPacketAccountDialog);
    g_DialogManager->registerDialog<UpdateDialog>(DialogConfig::UpdateDialog);
    g_DialogManager->registerDialog<VoiceConnectionDialog>(DialogConfig::VoiceConnectionDialog);
}

void registerGames()
{
    makeGlobal(g_GameRegistry)[ModleConfig::Texas] = GameMainCtr::entry();
}

void announceFrameworkEvents()
{
    g_Director->setSceneRunListener([](GameScene* scene) { events().dispatch(g_Event->konSceneRun, scene); });
    g_DialogManager->setLoadingDialog(DialogConfig::TVLoadingDialog,
        [] { events().dispatch(g_Event->kHandleTVSocketLoadingDialog, kBackKey); });
}

} // namespace gamehall
