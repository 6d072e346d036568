#include "hall/bankrupt/BankruptDialogCtr.h"

#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "config/DialogConfig.h"
#include "config/Scenes.h"
#include "hall/bankrupt/BankruptDialog.h"
#include "hall/common/animation/DropGoldAnim.h"
#include "hall/common/event/Event.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/common/socket/TVSocket.h"
#include "hall/common/util/UIUtil.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/UserInfo.h"
#include "hall/socket/HallSocketCMD.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

constexpr int kRequestTime = 5000;
constexpr int kClaimLoadingDelay = 1000;
constexpr double kSecondMs = 1000;
constexpr Color kRewardColor{255, 240, 50};
constexpr Color kToastColor{255, 255, 0};

int64_t now()
{
    return platform::current().clock().unixTime();
}

RichTextOptions offerText(int64_t reward)
{
    return {.str = {{.text = g_Language->get("bankrupt_tips02")},
                {.text = std::to_string(reward), .color = kRewardColor},
                {.text = g_Language->get("bankrupt_tips03")}},
        .fontSize = 30,
        .rowWidth = 530,
        .rowHeight = 60};
}

} // namespace

BankruptDialogCtr::BankruptDialogCtr()
{
    using namespace HallSocketCMD;
    events().registerListener(RESPONSE_BANKRUPT_MONEY, this, &BankruptDialogCtr::onBankruptMoney);
    events().registerListener(RESPONSE_BANKRUPT_COUNT, this, &BankruptDialogCtr::onBankruptCount);
    events().registerListener(RESPONSE_BANKRUPT_CONFIG, this, &BankruptDialogCtr::onBankruptConfig);
    events().registerListener(g_Event->kBankruptCheck, this, &BankruptDialogCtr::onCheckBankrupt);
}

bool BankruptDialogCtr::isBankrupt() const
{
    requestBankruptConfig();
    return mBankConfig && g_UserInfo->getMoney() < mBankConfig->lowestMoney;
}

bool BankruptDialogCtr::hasHelpCount() const
{
    return !mBankConfig || m_count <= mBankConfig->maxCount;
}

void BankruptDialogCtr::requestBankruptConfig() const
{
    if (!mBankConfig)
        g_TVSocket->sendMsg(
            HallSocketCMD::SEND_BANKRUPT_CONFIG, {g_UserInfo->getMid()}, {.time = kRequestTime});
}

void BankruptDialogCtr::refreshUI(const BankruptDialogData& data) const
{
    if (mDelegate)
        mDelegate->refreshUI(data);
}

void BankruptDialogCtr::onBankruptConfig(const BankruptConfig& config)
{
    if (mBankConfig)
        return logInfo("The subsidy's configuration is known already");
    mBankConfig = std::make_shared<const BankruptConfig>(config);
    g_DataManager->setBankruptData(mBankConfig);
}

void BankruptDialogCtr::onCheckBankrupt() const
{
    if (isBankrupt() && hasHelpCount())
        g_TVSocket->sendMsg(HallSocketCMD::SEND_BANKRUPT_COUNT, {g_UserInfo->getMid()}, {.time = 0});
}

void BankruptDialogCtr::onBankruptCount(const BankruptCountReply& reply)
{
    if (!isBankrupt())
        return;
    m_count = reply.count;
    if (m_count <= 0 || !hasHelpCount() || mDelegate)
        return;
    mDelegate = typeOf<BankruptDialog>(g_DialogManager->showDialog(DialogConfig::BankruptDialog,
        {.dialog = {.title = "",
             .msg = offerText(mBankConfig->reward),
             .callBack = handler(this, &BankruptDialogCtr::onButtonClick),
             .closeCallBack = handler(this, &BankruptDialogCtr::onDialogClosed)},
            .time = reply.leftTime}));
    m_claimableAt = now() + reply.leftTime;
}

void BankruptDialogCtr::onButtonClick()
{
    if (!mDelegate)
        return;
    if (mDelegate->getAction() == BankruptDialog::Action::getMoney)
        return claim();
    refreshUI({.visible = false});
    g_Director->runWithScene(Scenes::MarketScene, {.type = "prop"});
    g_Report->reportD(ReportEvent::kClickReliefStore);
    onDialogClosed();
}

void BankruptDialogCtr::claim()
{
    if (m_claimedAt && std::abs(now() - *m_claimedAt) <= 1) {
        UIUtil::showToast({.msg = g_Language->get("receiving")});
        return;
    }
    m_claimedAt = now();
    g_TVSocket->sendMsg(HallSocketCMD::SEND_BANKRUPT_MONEY, {g_UserInfo->getMid()},
        {.time = kRequestTime, .delay = kClaimLoadingDelay});
}

void BankruptDialogCtr::onBankruptMoney(const BankruptMoneyReply& reply)
{
    m_recheck.stop();
    const bool paid = reply.bankruptFlag != 0;
    UIUtil::showToast(
        {.msg = g_Language->get(paid ? "receive_success" : "receive_failed"), .color = kToastColor});
    if (!paid)
        return logInfo("The subsidy was refused with error {}", reply.errono);
    ++m_count;
    g_Report->reportD(ReportEvent::kClickQuestionnaireSucceed);
    // A total that is missing or below zero is no balance, and leaves the coins as they were.
    if (reply.totalMoney && *reply.totalMoney >= 0)
        g_UserInfo->setMoney(*reply.totalMoney);
    events().dispatch(g_Event->HallEvent.REFRESHUI, g_UserInfo->getRefreshData());
    refreshUI({.visible = false});
    DropGoldAnim::play();
}

void BankruptDialogCtr::onDialogClosed()
{
    if (const int64_t wait = m_claimableAt - now(); wait > 0)
        m_recheck.once(
            static_cast<double>(wait) * kSecondMs, handler(this, &BankruptDialogCtr::onCheckBankrupt));
    events().dispatch(g_Event->kBankruptDialogClosed);
}

} // namespace gamehall
