#include "hall/redPacket/RedPacketGlobalCtr.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/NativeEvent.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/common/report/Report.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/common/util/UIUtil.h"
#include "hall/feature/FeatureLook.h"
#include "hall/gameData/BroadcastType.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/PropInfo.h"
#include "hall/gameData/UserInfo.h"
#include "hall/redPacket/RedPacketAnim.h"
#include "hall/redPacket/RedPacketReceiversPanel.h"
#include "hall/socket/HallSocketCMD.h"
#include "wire/WholeNumber.h"

#include <algorithm>
#include <limits>

namespace gamehall {
namespace {

/// The banner's settings for the notice of a red packet.
constexpr int kNoticeLoops = 1;
constexpr double kNoticeTime = 6000;
constexpr int kNickWidth = 4;

/// Adds `amount` to a balance, unless the sum would overflow.
bool credit(int64_t& balance, int64_t amount)
{
    if (balance > std::numeric_limits<int64_t>::max() - amount)
        return false;
    balance += amount;
    return true;
}

/// A packet holds what its `pid` names, a prop type, as many as its `pNum` says, made whole by rounding half
/// up. Only coins are announced with the receipt; tickets and diamonds join their balances.
void receive(const Json& info)
{
    const std::optional<int> kind = optwhole<int>(field(info, "pid"));
    const std::optional<int64_t> amount = optrounded<int64_t>(field(info, "pNum"));
    if (!kind || !amount || *amount <= 0)
        return;
    switch (*kind) {
    case PropInfo::Gold: {
        int64_t money = g_UserInfo->getMoney();
        if (!credit(money, *amount))
            return;
        events().dispatch(g_Event->kRecvRedPacket,
            {.startMoney = g_UserInfo->getMoney(),
                .addMoney = *amount,
                .from = checkstring(field(info, "fromNick"))});
        g_UserInfo->setMoney(money);
        break;
    }
    case PropInfo::PhoneTicket:
        if (!credit(g_UserInfo->feecard, *amount))
            return;
        break;
    case PropInfo::Diamond:
    case PropInfo::DiamondNew:
        if (!credit(g_UserInfo->diamond, *amount))
            return;
        break;
    default:
        return;
    }
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
}

bool inGameRoom()
{
    const GameScene* scene = g_Director->getRunningScene();
    return scene && scene->isGameRoom();
}

/// The scenes that show the receivers panel: the hall and the lobbies of the games that this edition ships.
bool showsReceivers(const GameScene& scene)
{
    constexpr SceneKey kListed[] = {Scenes::HallScene, SceneKey{"games/texas/main_en/TexasMainEnScene"},
        SceneKey{"games/texas/gameList/GameListScene"}};
    return !scene.isGameRoom() && std::ranges::find(kListed, scene.getKey()) != std::end(kListed);
}

bool dialogShows()
{
    const TVDialogBase* dialog = g_DialogManager->getCurDialog();
    return dialog && dialog->getVisible();
}

} // namespace

bool isRedPacketSendingOffered()
{
    const HallConfig* config = g_DataManager->getHallData().getHallConfigInfo();
    if (!config)
        return false;
    const auto offers = [](const HallEntry& entry, int id) {
        return entry.id == id && entry.display && entry.enabled;
    };
    return std::ranges::any_of(config->toolbar, [&](const HallEntry& menu) {
        return offers(menu, ModleConfig::RedPacket)
            && std::ranges::any_of(
                menu.lists, [&](const HallEntry& item) { return offers(item, ModleConfig::SendRedPacket); });
    });
}

RedPacketGlobalCtr::RedPacketGlobalCtr()
{
    events().registerListener(HallSocketCMD::PHP_MSG_TO_CLIENT, this, &RedPacketGlobalCtr::onPhpPushMessage);
    events().registerListener(g_Event->konSceneRun, this, &RedPacketGlobalCtr::onSceneRun);
    // Heard after the global socket handler has stored the hall's configuration, which says whether sending
    // is offered.
    events().registerListener(PHPCMD::GET_HALL_CONFIG, this, [this] {
        if (m_panel && m_panel->getVisible())
            m_panel->showSendHint(isRedPacketSendingOffered());
    });
    events().registerListener(g_Event->kRecvRedPacket, this, &RedPacketGlobalCtr::onRecvRedPacket);
    events().registerListener(g_Event->kRedPacketAninPlayFinish, this, &RedPacketGlobalCtr::onAnimFinish);
}

KeyAnswer RedPacketGlobalCtr::onKeyDown(int key, int)
{
    if (m_anim) {
        if (key == kBackKey)
            m_anim->finish();
        return KeyAnswer::Consumed;
    }
    if (key != kMenuKey || !m_panel || !m_panel->getVisible() || dialogShows()
        || g_KeyManager->focusAnswersMenu() || !isRedPacketSendingOffered())
        return KeyAnswer::NoAnswer;
    g_AudioManager->playEffect(AudioConfig::Hall::ENTER);
    g_Report->reportD(ReportEvent::kClickPutoutHongbao);
    g_Director->runWithScene(Scenes::RedPacketSendScene);
    return KeyAnswer::Consumed;
}

void RedPacketGlobalCtr::onPhpPushMessage(const Json& push)
{
    const int type = checkint(field(push, "mtype"));
    if (type != BroadcastType::PHP_RECV_REDPACKET && type != BroadcastType::PHP_SEND_REDPACKET)
        return;
    const Json& info = field(push, "info");
    const Json& tip = field(info, "tip");
    UIUtil::showBroadcast({.msg = checkstring(field(tip, inGameRoom() ? "roomMsg" : "hallMsg")),
        .loopNum = kNoticeLoops,
        .displayTime = kNoticeTime});
    panel().addNews(checkstring(field(tip, "hallMsg")));
    if (type == BroadcastType::PHP_RECV_REDPACKET)
        receive(info);
}

void RedPacketGlobalCtr::onSceneRun(GameScene* scene)
{
    const bool shown = scene && showsReceivers(*scene);
    if (!shown && !m_panel)
        return;
    panel().setVisible(shown);
    panel().showSendHint(shown && isRedPacketSendingOffered());
    if (shown)
        holdKeys();
    else if (!m_anim)
        releaseKeys();
}

RedPacketReceiversPanel& RedPacketGlobalCtr::panel()
{
    if (!m_panel) {
        auto* panel = create<RedPacketReceiversPanel>();
        panel->setVisible(false);
        panel->addToRoot();
        m_panel = panel;
    }
    return *m_panel;
}

void RedPacketGlobalCtr::holdKeys()
{
    g_NativeEvent->setKeyDownDelegate(this);
}

void RedPacketGlobalCtr::releaseKeys()
{
    if (g_NativeEvent->getKeyDownDelegate() == this)
        g_NativeEvent->clearKeyDownDelegate();
}

void RedPacketGlobalCtr::onRecvRedPacket(const RedPacketCoins& coins)
{
    if (inGameRoom())
        return;
    // Those that come together are told as one: what they hold in all, and who sent them. Senders are told
    // apart by their whole names; only the name shown is cut.
    if (!m_next) {
        m_next = coins;
        m_senders.clear();
    } else {
        m_next->addMoney += coins.addMoney;
    }
    m_senders.insert(coins.from);
    m_next->from = m_senders.size() == 1 ? ToolsUtil::formatNick(coins.from, kNickWidth)
                                         : countText("players", std::ssize(m_senders));
    if (!m_play.isRunning())
        m_play.once(0, handler(this, &RedPacketGlobalCtr::playReceipt));
}

void RedPacketGlobalCtr::playReceipt()
{
    const std::optional<RedPacketCoins> coins = std::exchange(m_next, std::nullopt);
    if (!coins || inGameRoom())
        return;
    // A later packet ends the receipt of the one before.
    if (m_anim)
        m_anim->finish();
    m_anim = RedPacketAnim::play(*coins);
    holdKeys();
}

void RedPacketGlobalCtr::onAnimFinish()
{
    m_anim = nullptr;
    if (!m_panel || !m_panel->getVisible())
        releaseKeys();
}

} // namespace gamehall
