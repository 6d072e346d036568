#include "games/texas/room/subView/LuckyMoneyView.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/TextView.h"
#include "games/texas/event/TeaxsEvent.h"
#include "games/texas/room/TexasRoomScene.h"
#include "games/texas/room/TexasRoomSceneCtr.h"
#include "hall/common/util/ToolsUtil.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr double kBubbleHeight = 37;
/// The tip without its amount.
constexpr double kTipWidth = 190;
constexpr double kWordGap = 5;

constexpr double kGuideFontSize = 18;
constexpr Point kGuidePos{15, 8};
constexpr double kGuideLineWidth = 200;
constexpr Size kGuideMargins{30, 28};
constexpr double kGuideTime = 3000;

} // namespace

LuckyMoneyView::LuckyMoneyView(Amounts amounts)
    : m_amounts(amounts)
{
    DrawingBase* layout = SceneLoader::load("games/texas/layout/Texas_SubView_Luckymoney_layout");
    DrawingBase* content = layout->find("luckyMoneyView")->addTo(this);
    layout->destroy();
    setSize(content->getSize());

    g_KeyManager->autoBind({find("luckyMoney4"), find("luckyMoney3"), find("luckyMoney2")}, this,
        &LuckyMoneyView::onKeyHandlerEvent, kHorizontal, [this](int index, int entry, KeyConfig&) {
            m_entries.at(static_cast<size_t>(index - 1)) = entry;
            m_keyEntry = entry;
        });
    setLight(false);
    events().registerListener(TeaxsEvent->ROOM_LUCYMONEY_GUIDE, this, &LuckyMoneyView::onShowGuide);
}

void LuckyMoneyView::dtor()
{
    // Opening took the focus without remembering where from, so the last place that was left gets it back.
    // While something else has the focus, that place is not the panel's to give away.
    if (g_KeyManager && std::ranges::find(m_entries, g_KeyManager->getCurEntry()) != m_entries.end())
        g_KeyManager->popEntry();
    Node::dtor();
}

void LuckyMoneyView::setLight(bool open)
{
    m_isLight = open;
    for (const char* node :
        {"bg", "tipsView", "luckyMoney1_gray", "luckyMoney2", "luckyMoney3", "luckyMoney4"})
        find(node)->setVisible(open);
    if (!open)
        return;
    g_KeyManager->setCurEntry(m_keyEntry);
    find("tipsView1")->setVisible(false);
}

void LuckyMoneyView::onKeyHandlerEvent(const FocusParam& param)
{
    auto* icon = param.view<DrawingBase>();
    if (param.event == KOnFocus || param.event == KOnLoseFocus) {
        for (const char* part : {"_light", "_hand"})
            icon->find(icon->getName() + part)->setVisible(param.event == KOnFocus);
    }
    if (param.event == KOnFocus)
        showTip(*icon, m_amounts.at(m_amounts.size() - static_cast<size_t>(param.index())));
    if (auto* room = typeOf<TexasRoomScene>(g_Director->getRunningScene()))
        room->getCtr()->onKeyHandlerEvent(param);
}

void LuckyMoneyView::showTip(const DrawingBase& icon, int64_t amount)
{
    DrawingBase* pointer = find("tipsViewBgPos");
    pointer->setPos(icon.getPos().x + (icon.getSize().width - pointer->getSize().width) / 2, std::nullopt);

    auto* money = find<Text>("moneyText");
    money->setTextToFit(ToolsUtil::skipMoney(amount));
    const double width = money->getSize().width + kWordGap;
    find("tipsText2")->setPos(money->getPos().x + width, std::nullopt);
    find("tipsViewBg")->setSize(kTipWidth + width, kBubbleHeight);
}

void LuckyMoneyView::onShowGuide(const std::string& hint)
{
    if (m_isLight)
        return;
    DrawingBase* bubble = find("tipsView1");
    bubble->setVisible(true);

    gamehall::destroy(m_guideText);
    m_guideText = bubble->add<Text>(hint, TextOptions{.fontSize = kGuideFontSize});
    double height = kBubbleHeight;
    if (m_guideText->getSize().width > kGuideLineWidth) {
        m_guideText->destroy();
        m_guideText =
            bubble->add<TextView>(hint, TextOptions{.width = kGuideLineWidth, .fontSize = kGuideFontSize});
        height = m_guideText->getSize().height + kGuideMargins.height;
    }
    m_guideText->setAlign(kAlignTopRight);
    m_guideText->setPos(kGuidePos);
    find("tipsViewBg_1")->setSize(m_guideText->getSize().width + kGuideMargins.width, height);

    m_luckyMoneyTipScheduler.once(kGuideTime, handler(bubble, [bubble] { bubble->setVisible(false); }));
}

} // namespace gamehall
