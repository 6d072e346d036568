#include "games/texas/room/subView/PlayerInfoDialog.h"

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "VeskEngine/util/StringLib.h"
#include "games/texas/config/KeysConfig.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/util/Percent.h"
#include "hall/common/language/Language.h"
#include "hall/common/ui/Message.h"
#include "hall/common/util/ToolsUtil.h"
#include "hall/gameData/UserInfo.h"

namespace gamehall {
namespace {

constexpr Size kPortraitClip{260, 365};
constexpr double kValueFontSize = 26;
constexpr int kNickLength = 20;
constexpr Size kCardSize{58, 81};
/// Of the unscaled card.
constexpr Point kFirstCard{-25, -40};
constexpr double kCardStep = 60;

std::string nickText(const std::string& nick)
{
    return utf8len(nick) > kNickLength ? utf8SubStr(nick, kNickLength) + "…" : nick;
}

std::string sexText(std::optional<int> sex)
{
    return g_Language->get(sex == 1 ? "texas_male" : sex == 2 ? "texas_female" : "texas_secret");
}

std::string recordText(int wins, int losses)
{
    return std::to_string(wins) + g_Language->get(wins > 1 ? "texas_winStr2" : "texas_winStr")
        + std::to_string(losses) + g_Language->get(losses > 1 ? "texas_lose2" : "texas_lose");
}

} // namespace

PlayerInfoDialog::PlayerInfoDialog()
{
    setContentView(SceneLoader::load("games/texas/layout/Texas_SubView_PlayerInfo_layout"));
    find("header")->setClip(true, 0, 0, kPortraitClip.width, kPortraitClip.height);
    // The entry only keeps the keys away from the room.
    g_KeyManager->bind(this, TexasKeys::kPlayerInfo, this, [] {});
    g_KeyManager->pushEntry(TexasKeys::kPlayerInfo);
}

void PlayerInfoDialog::dtor()
{
    std::exchange(m_closeBack, nullptr)();
    TVDialogBase::dtor();
}

void PlayerInfoDialog::show(const UserPtr& user)
{
    show();
    refreshUI(user);
}

void PlayerInfoDialog::refreshUI(const UserPtr& user)
{
    if (!user)
        return;
    find<Image>("header")->setFile(
        ToolsUtil::pictureOr(ToolsUtil::getHalfPath(user->getIcon().value_or(0)), ToolsUtil::getHalfPath(0)));
    // The ids of computer players run in sequence and would give them away.
    if (g_ProjectConfig->verType == kVerOnline)
        find("idView")->setVisible(user->getMid() == g_UserInfo->getMid());

    const int64_t hands = int64_t{user->getWinCount()} + user->getLoseCount();
    const std::pair<const char*, std::string> lines[] = {
        {"nickName_text", nickText(user->getNickName())},
        {"sex_text", sexText(user->getSex())},
        {"id_text", std::to_string(user->getMid())},
        {"money_text", user->hasTotalMoney() ? std::to_string(user->getTotalMoney()) : ""},
        {"gold_text", std::to_string(user->getDiamond())},
        {"winRate_text", percentText(user->getWinCount(), hands)},
        {"record_text", recordText(user->getWinCount(), user->getLoseCount())},
        {"joinRate_text", percentText(user->getJoinCount(), hands)},
        {"maxwin_text", std::to_string(user->getMaxWin())},
    };
    for (const auto& [node, value] : lines) {
        auto* text = find<Text>(node);
        setFittedText(*text, value, kValueFontSize, text->getParent()->getSize().width - text->getPos().x);
    }
    showBestHand(user->getBestCard());
}

void PlayerInfoDialog::showBestHand(const std::vector<CardByte>& cards)
{
    DrawingBase* frame = find("maxCard_bg");
    frame->removeAllChildren();
    frame->setVisible(!cards.empty());
    for (Point place = kFirstCard; const CardByte card : cards) {
        frame->add<Poker>(card, PokerWay::NORMAL_CARD, kCardSize)->setPos(place);
        place.x += kCardStep;
    }
}

} // namespace gamehall
