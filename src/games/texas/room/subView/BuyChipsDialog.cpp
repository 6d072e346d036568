#include "games/texas/room/subView/BuyChipsDialog.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/actions/Actions.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/KeysConfig.h"
#include "hall/common/language/Language.h"
#include "hall/common/report/Report.h"
#include "hall/gameData/UserInfo.h"

namespace gamehall {
namespace {

constexpr double kFlashInTime = 150;
constexpr double kFlashOutTime = 100;

std::string picture(std::string_view name)
{
    return std::string("games/texas/room/buyChipsDialog/").append(name);
}

} // namespace

BuyChipsDialogDialog::BuyChipsDialogDialog()
{
    setContentView(SceneLoader::load("games/texas/layout/Texas_SubView_BuyChips_layout"));
    m_longBuyButton = find<Image>("longBuyButton");
    m_amountText = find<Text>("longBuyButtonText");
}

void BuyChipsDialogDialog::show(const BuyChipsDialogData& data)
{
    m_data = data;
    const int64_t coins = g_UserInfo->getMoney();
    const auto write = [this](std::string_view node, const char* labelKey, int64_t amount) {
        find<Text>(node)->setTextToFit(g_Language->get(labelKey) + std::to_string(amount));
    };
    write("maxBuyButtonText", "texas_buy_maxbuy", data.maxBuyChips);
    write("minBuyButtonText", "texas_buy_minbuy", data.minBuyChips);
    write("nowMoneyText", "texas_buy_nowmoney", coins);

    unBindKey();
    const bool affordsMin = coins >= data.minBuyChips;
    const bool affordsMax = affordsMin && coins >= data.maxBuyChips;
    find<Image>("minBuyButton")->setFile(picture(affordsMin ? "bugButton.png" : "buttonDisable.png"));
    find<Image>("maxBuyButton")->setFile(picture(affordsMax ? "bugButton.png" : "buttonDisable.png"));
    find("buyTipsText")->setVisible(!affordsMax);
    if (affordsMin)
        bindKey(affordsMax);
    else
        m_longBuyButton->setFile(picture("bugLongButtonDisable.png"));

    m_willBuyChip = affordsMin ? data.defaultBuyChips.value_or(data.minBuyChips) : coins;
    setWillBuyMoney(m_willBuyChip);
    show();
}

void BuyChipsDialogDialog::bindKey(bool withMaximum)
{
    const auto bind = [this](DrawingBase* view, int entry) {
        g_KeyManager->bind(view, entry, this, &BuyChipsDialogDialog::onKeyHandlerEvent);
    };
    bind(m_longBuyButton, TexasKeys::kBuyIn);
    bind(find("minBuyButtonText"), TexasKeys::kBuyInMinimum);
    if (withMaximum)
        bind(find("maxBuyButtonText"), TexasKeys::kBuyInMaximum);
    g_KeyManager->pushEntry(TexasKeys::kBuyIn);
    m_isBindKey = true;
}

void BuyChipsDialogDialog::unBindKey()
{
    if (!std::exchange(m_isBindKey, false))
        return;
    g_KeyManager->popEntry(this);
    g_KeyManager->unBindAllByTarget(this);
}

KeyAnswer BuyChipsDialogDialog::onKeyDown(int key, int action)
{
    const KeyAnswer answer = TVDialogBase::onKeyDown(key, action);
    // Without entries of its own, the dialog would hand the key to the room behind it.
    return m_isBindKey ? answer : KeyAnswer::Consumed;
}

void BuyChipsDialogDialog::onKeyHandlerEvent(const FocusParam& param)
{
    if (param.entry == TexasKeys::kBuyIn)
        return onAmountKey(param);
    const bool isMin = param.entry == TexasKeys::kBuyInMinimum;
    if (param.event == KOnEnter) {
        g_Report->reportD(isMin ? ReportEvent::kTexasMinBuy : ReportEvent::kTexasMaxBuy);
        callButtonCallBack(isMin ? m_data.minBuyChips : m_data.maxBuyChips);
    } else if (param.event != KNone) {
        find(isMin ? "minBuyButton_light" : "maxBuyButton_light")->setVisible(param.event == KOnFocus);
    }
}

void BuyChipsDialogDialog::onAmountKey(const FocusParam& param)
{
    if (param.event == KOnEnter) {
        g_Report->reportD(ReportEvent::kTexasCustomBuy);
        callButtonCallBack(m_willBuyChip);
    } else if (param.event != KNone) {
        m_longBuyButton->setFile(
            picture(param.event == KOnFocus ? "bugLongButton_light.png" : "bugLongButton.png"));
    } else if (param.key == KLeft && m_willBuyChip != m_data.minBuyChips) {
        setWillBuyMoney(m_willBuyChip - m_data.minBuyChips);
        showButtonClick(*find<Image>("leftBuyButton"));
    } else if (param.key == KRight && m_willBuyChip != m_data.maxBuyChips
        && m_willBuyChip != g_UserInfo->getMoney()) {
        setWillBuyMoney(m_willBuyChip + m_data.minBuyChips);
        showButtonClick(*find<Image>("rightBuyButton"));
    }
}

void BuyChipsDialogDialog::setWillBuyMoney(int64_t num)
{
    const int64_t coins = g_UserInfo->getMoney();
    const int64_t least = m_data.minBuyChips;
    if (coins < least)
        return m_amountText->setTextToFit(std::to_string(m_data.maxBuyChips / 2));

    const int64_t most = std::max(least, std::min(coins, m_data.maxBuyChips));
    m_willBuyChip = std::clamp(num, least, most);
    m_amountText->setTextToFit(std::to_string(m_willBuyChip));
    const bool atLeast = m_willBuyChip == least;
    find("leftBuyButton_disable")->setVisible(atLeast);
    find("rightBuyButton_disable")->setVisible(atLeast ? coins == least : m_willBuyChip == most);
}

void BuyChipsDialogDialog::showButtonClick(Image& arrow, Callback<void()> callBack)
{
    if (std::exchange(m_isRunButtonAction, true))
        return;
    const auto fadeOut = [this, &arrow, callBack = std::move(callBack)] {
        m_isRunButtonAction = false;
        arrow.stopAllAction();
        arrow.runAction(FadeOut::create(
            {.time = kFlashOutTime, .onComplete = handler(this, [&arrow] { arrow.setVisible(false); })}));
        callBack();
    };
    arrow.stopAllAction();
    arrow.setVisible(true);
    arrow.runAction(FadeIn::create({.time = kFlashInTime, .onComplete = handler(this, fadeOut)}));
}

void BuyChipsDialogDialog::callButtonCallBack(int64_t num)
{
    m_buttonCallBack(num);
    close();
}

} // namespace gamehall
