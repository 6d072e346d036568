#include "hall/redPacket/RedPacketSendSceneCtr.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "config/Scenes.h"
#include "hall/bankrupt/BankruptDialogCtr.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/dialog/TVActionDialog.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/common/report/ReportEvent.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "hall/feature/FeatureLook.h"
#include "hall/gameData/FieldSync.h"
#include "hall/gameData/UserInfo.h"
#include "hall/global/GlobalManager.h"
#include "hall/redPacket/RedPacketSendScene.h"
#include "hall/socket/HallSocketCMD.h"
#include "wire/WholeNumber.h"

namespace gamehall {
namespace {

constexpr size_t kMaxNameBytes = 60;
/// The store's offer wraps within the dialog.
constexpr double kOfferSize = 26;
constexpr double kOfferWidth = 600;
constexpr double kOfferRowSpace = 8;

bool succeeded(const Json& reply)
{
    return checkint(field(reply, "status")) == 0 && field(reply, "info").is_object();
}

int64_t lowestMoney()
{
    const BankruptConfig* config =
        g_GlobalManager ? g_GlobalManager->getBankruptCtr()->getBankruptConfig() : nullptr;
    return config ? config->lowestMoney : 0;
}

} // namespace

std::vector<RedPacketKind> readRedPacketKinds(const Json& info, size_t limit)
{
    std::vector<RedPacketKind> kinds;
    const Json& list = field(info, "list");
    if (!list.is_array())
        return kinds;
    for (const Json& entry : list) {
        if (kinds.size() == limit)
            break;
        // An id that is no whole number in range would go out changed, a sum such as 1e300 is no amount of
        // coins, and a packet is shared by one player at least.
        RedPacketKind kind{.hid = optwhole<int>(field(entry, "hid")).value_or(0),
            .name = checkstring(field(entry, "name")).substr(0, kMaxNameBytes),
            .money = optwhole<int64_t>(field(entry, "money")).value_or(0),
            .num = optwhole<int>(field(entry, "num")).value_or(0)};
        if (kind.hid > 0 && kind.money > 0 && kind.num > 0)
            kinds.push_back(std::move(kind));
    }
    return kinds;
}

RedPacketSendSceneCtr::RedPacketSendSceneCtr(RedPacketSendScene& delegate)
    : mDelegate(delegate)
{
    events().registerListener(g_Event->kMoneyScrollEvent, this, &RedPacketSendSceneCtr::onMoneyScroll);
    events().registerListener(g_Event->HallEvent.REFRESHUI, this, &RedPacketSendSceneCtr::onRefresh);
    events().registerListener(PHPCMD::REDPACKET_LIST, this, &RedPacketSendSceneCtr::onKinds);
    events().registerListener(PHPCMD::REDPACKET_SEND, this, &RedPacketSendSceneCtr::onSent);
}

void RedPacketSendSceneCtr::requestKinds()
{
    mDelegate.showHint(g_Language->get("redPacket_loading"));
    g_TVSocket->sendMsg(PHPCMD::REDPACKET_LIST, Json::object(),
        {.onBackClick = handler(this, [this] { mDelegate.showListFailed(); })});
}

void RedPacketSendSceneCtr::send(const RedPacketKind& kind)
{
    const int64_t coins = g_UserInfo->getMoney();
    const int64_t keep = lowestMoney();
    if (kind.money > coins)
        return offerStore(g_Language->format(
            "redPacket_too_dear", countText("coins", kind.money), countText("coins", coins)));
    if (coins - kind.money < keep)
        return offerStore(g_Language->format("redPacket_keep_coins", countText("coins", keep)));
    g_DialogManager->showDialog(DialogConfig::TVActionDialog,
        {.title = g_Language->get("redPacket_title"),
            .msg = g_Language->format(
                "redPacket_confirm", countText("coins", kind.money), countText("players", kind.num)),
            .firstBtnText = g_Language->get("redPacket_send"),
            .secondBtnText = g_Language->get("redPacket_cancel"),
            .firstBtnCB =
                [hid = kind.hid] {
                    g_TVSocket->sendMsg(PHPCMD::REDPACKET_SEND, {{"hid", hid}});
                },
            .focus = TVActionDialogData::Focus::first});
}

void RedPacketSendSceneCtr::offerStore(std::string reason)
{
    g_DialogManager->showDialog(DialogConfig::TVActionDialog,
        {.title = g_Language->get("redPacket_title"),
            .msg = RichTextOptions{.str = std::move(reason),
                .fontSize = kOfferSize,
                .rowWidth = kOfferWidth,
                .rowSpace = kOfferRowSpace},
            .firstBtnText = g_Language->get("redPacket_to_store"),
            .secondBtnText = g_Language->get("redPacket_cancel"),
            .firstBtnCB =
                [] {
                    g_Report->reportD(ReportEvent::kHongbaoToStore);
                    g_Director->runWithScene(Scenes::MarketScene, {.type = "prop"});
                },
            .focus = TVActionDialogData::Focus::first});
}

void RedPacketSendSceneCtr::onMoneyScroll(MoneyScroll action)
{
    if (action == MoneyScroll::start)
        mDelegate.showCoins(std::nullopt);
    else
        mDelegate.showCoins(g_UserInfo->getMoney());
}

void RedPacketSendSceneCtr::onRefresh(const HallRefresh& data)
{
    if (data.money)
        mDelegate.showCoins(*data.money);
}

void RedPacketSendSceneCtr::onKinds(const Json& reply)
{
    if (!succeeded(reply) || !field(field(reply, "info"), "list").is_array())
        return mDelegate.showListFailed();
    std::vector<RedPacketKind> kinds =
        readRedPacketKinds(field(reply, "info"), RedPacketSendScene::kMaxKinds);
    mDelegate.showHint(g_Language->get(kinds.empty() ? "redPacket_none" : "redPacket_press_ok"));
    mDelegate.showKinds(std::move(kinds));
}

void RedPacketSendSceneCtr::onSent(const Json& reply)
{
    // The web API has shown the server's reason for a refusal.
    if (!succeeded(reply))
        return mDelegate.showHint(g_Language->get("redPacket_not_sent"));
    if (const std::optional<int64_t> money = optbalance(field(field(reply, "info"), "money")))
        g_UserInfo->setMoney(*money);
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
    g_AudioManager->playEffect(AudioConfig::Hall::RedPacketSend);
    mDelegate.showHint(g_Language->get("redPacket_sent"));
}

} // namespace gamehall
