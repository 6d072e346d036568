#include "Rivulon/actions/Actions.h"
#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/event/RoomEventData.h"
#include "games/texas/room/animation/ShowCardAnim.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/config/RoomConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "games/texas/room/subView/Player.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr Size kCardSize{62, 82};
constexpr std::array<Point, 2> kCardPlaces{{{-11, -41}, {4, -41}}};
constexpr std::array<double, 2> kCardAngles{-9, 15};
constexpr double kRevealPause = 150;
constexpr double kLift = 10;
constexpr double kLiftTime = 200;

struct LabelStyle {
    std::string_view background;
    Color color;
};
constexpr LabelStyle kNormalStyle{"games/texas/room/player/cardTypeBg.png", {0, 246, 255}};
constexpr LabelStyle kWinStyle{"games/texas/room/player/winTypeBg.png", {255, 213, 43}};
constexpr std::string_view kUnnamedWin = "Win";

/// Empty unless the user's cards and the whole board are known.
std::string handName(const User& user)
{
    std::vector<CardByte> cards{user.getCard1(), user.getCard2()};
    for (int position = 1; position <= kPublicCardCount; ++position)
        cards.push_back(Table::getInstance().getPublicCard(position));
    if (std::ranges::min(cards) <= 0)
        return {};
    PokerEvaluator evaluator;
    for (const CardByte card : cards)
        evaluator.addCardValue(card);
    const std::optional<HandType> type = evaluator.getPokerHand().type;
    std::string name = type ? RoomConfig::CardType(*type) : std::string();
    return name.empty() ? std::string(kUnnamedWin) : name;
}

void liftCard(Poker& card)
{
    // The move stays on the card and leaves its position alone, so that stopping it at any time puts the card
    // back.
    card.m_moveCardAction =
        card.runAction(MoveBy::create({.y = -kLift, .time = kLiftTime, .autoRemove = false}));
    card.showWin(true);
}

} // namespace

void Player::buildShowdown()
{
    m_showCardAnim = m_headerView->add<ShowCardAnim>();
    for (size_t i = 0; i < m_pokers.size(); ++i) {
        m_pokers[i] = m_headerView->add<Poker>(0, PokerWay::NORMAL_CARD, kCardSize);
        m_pokers[i]->setPos(kCardPlaces[i]);
        m_pokers[i]->addPropRotateSolid(0, kCardAngles[i], {kCenterDrawing});
    }
    hideCard();
    m_cardType = find<Image>("cardType");
    m_cardType->setLevel(1);
    m_cardTypeText = find<Text>("cardTypeText");
}

std::vector<ImageSource> Player::showdownPictures()
{
    std::vector<ImageSource> pictures = ShowCardAnim::pictures();
    for (const LabelStyle& style : {kNormalStyle, kWinStyle})
        pictures.emplace_back(style.background);
    return pictures;
}

void Player::hideCard()
{
    m_showCardAnim->stop();
    for (Poker* card : m_pokers) {
        lowerCard(*card);
        card->setVisible(false);
    }
}

void Player::hideCardType()
{
    m_cardType->setVisible(false);
}

void Player::lowerCard(Poker& card)
{
    card.stopAction(std::exchange(card.m_moveCardAction, nullptr));
    card.hideWin();
}

void Player::onShowCardType(const UserPtr& user)
{
    if (!user || user->getMid() != m_mid || !user->isPlaying())
        return;
    m_teaxRoomAnimManager->addCall(handler(this, [this, user] { reveal(*user); }));
    m_teaxRoomAnimManager->addPause(kRevealPause);
}

void Player::reveal(const User& user)
{
    const std::array cards{user.getCard1(), user.getCard2()};
    if (std::ranges::min(cards) <= 0)
        return;
    m_showCardAnim->play(handler(this, [this, cards] {
        m_backHandCardImg->setVisible(false);
        for (size_t i = 0; i < cards.size(); ++i) {
            m_pokers[i]->setCard(cards[i]);
            m_pokers[i]->setVisible(true);
        }
    }));
    if (const std::string name = handName(user); !name.empty()) {
        setCardTypeLabel(name, false);
        m_cardType->setVisible(true);
    }
}

void Player::setCardTypeLabel(const std::string& name, bool isWin)
{
    const LabelStyle& style = isWin ? kWinStyle : kNormalStyle;
    m_cardType->setFile(style.background);
    m_cardTypeText->setText(name, {.width = 0, .height = 0, .color = style.color});
}

void Player::onShowWinCardType(const WinTypeMark& mark)
{
    if (mark.seatId != m_seatId)
        return;
    const UserPtr user = modelUser();
    if (!user || !user->isPlaying())
        return hideCardType();
    const std::string name = user->getIsShowCard() ? handName(*user) : std::string();
    if (mark.isShowWinType) {
        setCardTypeLabel(name.empty() ? std::string(kUnnamedWin) : name, true);
        m_cardType->setVisible(true);
    } else if (name.empty()) {
        hideCardType();
    } else {
        setCardTypeLabel(name, false);
    }
}

void Player::onShowWinCard(const WinCardLift& lift)
{
    if (lift.seatId != m_seatId)
        return;
    std::vector<Poker*> cards(m_pokers.begin(), m_pokers.end());
    cards.insert(cards.end(), lift.commCards.begin(), lift.commCards.end());
    if (!std::ranges::all_of(cards, [](const Poker* card) { return card && card->getVisible(); }))
        return;

    PokerEvaluator evaluator;
    for (Poker* card : cards) {
        lowerCard(*card);
        evaluator.addCard(card->simplified());
    }
    if (lift.isStopMove)
        return;
    for (const PokerCard& card : evaluator.getPokerHand().cards)
        liftCard(*card.poker);
}

} // namespace gamehall
