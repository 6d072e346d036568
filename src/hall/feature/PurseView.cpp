#include "hall/feature/PurseView.h"

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "hall/common/extend/UICreaterEx.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/feature/FeatureLook.h"
#include "hall/gameData/UserInfo.h"
#include "hall/main/ToolBarLook.h"

namespace gamehall {
namespace {

using namespace FeaturePalette;

constexpr double kHeadRadius = 40;
constexpr double kTextLeft = 2 * kHeadRadius + 18;
constexpr double kNickSize = 28;
constexpr double kAmountSize = 26;
constexpr double kIconSize = 30;
constexpr double kBalancesTop = 44;
constexpr double kIconGap = 8;
constexpr double kBalanceGap = 26;
constexpr double kWidth = 440;

} // namespace

PurseView::PurseView(std::vector<ImageSource> icons)
{
    setSize(kWidth, 2 * kHeadRadius);
    // An avatar that this edition does not have shows as the default one, as in the hall.
    CircleImage* head = UICreaterEx::createCircleImg(ToolBarLook::headPicture(g_UserInfo->icon));
    head->setRadius(kHeadRadius);
    head->setAlign(kAlignLeft);
    addChild(head);

    auto* nick = add<Text>("", TextOptions{.color = kIvory});
    setFittedText(*nick, ToolsUtil::formatNick(g_UserInfo->getNick(), 10), kNickSize, kWidth - kTextLeft);
    nick->setPos(kTextLeft, 4);
    for (const ImageSource& file : icons) {
        auto* icon = add<Image>(file);
        icon->setSize(kIconSize, kIconSize);
        m_icons.emplace_back(icon);
        m_amounts.emplace_back(add<Text>("", TextOptions{.fontSize = kAmountSize, .color = kGold}));
    }
    setBalances(std::vector<int64_t>(icons.size(), 0));
}

void PurseView::setBalances(const std::vector<int64_t>& amounts)
{
    double x = kTextLeft;
    for (size_t i = 0; i < amounts.size() && i < m_amounts.size(); ++i) {
        m_icons[i]->setPos(x, kBalancesTop + 2);
        x += kIconSize + kIconGap;
        m_amounts[i]->setTextToFit(ToolBarLook::coinsText(amounts[i]));
        m_amounts[i]->setPos(x, kBalancesTop);
        x += m_amounts[i]->getSize().width + kBalanceGap;
    }
}

} // namespace gamehall
