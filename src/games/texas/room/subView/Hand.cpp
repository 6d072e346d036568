#include "games/texas/room/subView/Hand.h"

#include "Rivulon/actions/Actions.h"
#include "Rivulon/scheduler.h"
#include "VeskEngine/core/SceneLoader.h"
#include "VeskEngine/ui/Image.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"

#include <fmt/core.h>

namespace gamehall {
namespace {

constexpr std::array<std::string_view, 2> kBackNames{"card1", "card2"};
constexpr std::array<Point, 2> kBackPlaces{{{538, 490}, {599, 490}}};
constexpr std::array<Point, 2> kOwnCardPlaces{{{0, 0}, {49, 3}}};
constexpr std::array kOwnCardWays{PokerWay::HAND_POKER_LEFT, PokerWay::HAND_POKER_RIGHT};
constexpr std::array kShowCardWays{PokerWay::SHOW_POKER_LEFT, PokerWay::SHOW_POKER_RIGHT};

constexpr Point kLeftAtRest{284, 504};
constexpr Point kRightAtRest{663, 511};
/// How far out from there the hands wait.
constexpr Point kSlide{80, 0};
constexpr Point kRightAtWork{723, 511};
constexpr double kSlideTime = 500;
constexpr double kRise = 120;
constexpr double kRiseTime = 500;
constexpr double kKnockTime = 800;
constexpr double kFoldWait = 100;
constexpr double kFoldShortfall = 60;
constexpr double kWinWait = 200;
constexpr double kCrossFadeTime = 750;
constexpr double kWithdrawTime = 1500;

std::optional<std::array<CardByte, 2>> ownCards()
{
    const UserPtr self = Table::getInstance().getUserSelf();
    return self ? std::optional(std::array{self->getCard1(), self->getCard2()}) : std::nullopt;
}

void stopAndHide(DrawingBase* node)
{
    if (!node)
        return;
    node->stopAllAction();
    node->setVisible(false);
}

} // namespace

Hand::Hand()
{
    setFillParent(true, true);
    addChild(SceneLoader::load("games/texas/layout/Texas_SubView_Hand_layout"));
    m_rightHand = find<Image>("rightHand");
    m_handCardView = find<Node>("handCardView");
    const Size window = m_handCardView->getSize();
    m_handCardView->setClip(true, 0, 0, window.width, window.height);
}

DrawingBase* Hand::showAt(std::string_view name, Point position)
{
    DrawingBase* node = find(name);
    node->stopAllAction();
    node->setPos(position);
    node->setVisible(true);
    return node;
}

void Hand::holdWithBothHands(bool hold)
{
    find("preShowCardFinger")->setVisible(hold);
    find("preShowCardHand")->setVisible(hold);
}

void Hand::doAllNoVisible()
{
    for (DrawingBase* part : find("HandView")->getChildren())
        stopAndHide(part);
    for (Poker* card : m_showCards)
        stopAndHide(card);
    m_rightHand->stopAnimation();
    m_rightHand->setFile(kRightHandFile);
    m_rightHand->setImageIndex(0);
}

void Hand::doReady()
{
    doAllNoVisible();
    showAt("leftHand", kLeftAtRest - kSlide);
    showAt("rightHand", kRightAtRest + kSlide);
}

void Hand::showLeaveHand()
{
    doAllNoVisible();
    find("leave_hand")->setVisible(true);
}

void Hand::showDealCardBack(int index)
{
    for (int i = 0; i < index && i < std::ssize(kBackNames); ++i)
        showAt(kBackNames[i], kBackPlaces[i]);
}

void Hand::doDealCard()
{
    doReady();
    showDealCardBack(2);
    initHandCard();
    const auto takeCards = [this] {
        find("leftHand")->setVisible(false);
        m_rightHand->setVisible(false);
        holdWithBothHands(true);
        showHandCard();
    };
    find("leftHand")->runAction(MoveBy::create({.x = kSlide.x, .time = kSlideTime}));
    m_rightHand->runAction(
        MoveBy::create({.x = -kSlide.x, .time = kSlideTime, .onComplete = handler(this, takeCards)}));
}

void Hand::showSingleHand()
{
    if (!m_handCardView->getVisible())
        initHandCard();
    find("singleLeftHandFinger")->setVisible(true);
    find("singleLeftHand")->setVisible(true);
    m_handCardView->setVisible(true);
}

bool Hand::initHandCard()
{
    m_handCardView->setVisible(false);
    const auto cards = ownCards();
    if (!cards)
        return false;
    for (size_t i = 0; i < m_userCards.size(); ++i) {
        if (m_userCards[i])
            m_userCards[i]->setCard((*cards)[i]);
        else
            m_userCards[i] = m_handCardView->add<Poker>((*cards)[i], kOwnCardWays[i]);
        m_userCards[i]->setPos(kOwnCardPlaces[i]);
    }
    return true;
}

void Hand::showHandCard()
{
    const bool hasCards = initHandCard();
    m_handCardView->setVisible(true);
    if (!hasCards)
        return;
    for (size_t i = 0; i < m_userCards.size(); ++i) {
        find(kBackNames[i])->setVisible(false);
        m_userCards[i]->setPos(kOwnCardPlaces[i] + Point{0, kRise});
        m_userCards[i]->runAction(MoveBy::create({.y = -kRise, .time = kRiseTime}));
    }
}

void Hand::freeRightHand()
{
    doAllNoVisible();
    showSingleHand();
    showAt("rightHand", kRightAtWork);
}

void Hand::doClickAnim()
{
    freeRightHand();
    std::vector<ImageSource> frames;
    for (const int number : {1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 5, 6, 7, 7, 6, 5})
        frames.emplace_back(fmt::format("games/texas/room/hand/click/click{}.png", number));
    frames.emplace_back(kRightHandFile);
    m_rightHand->playAnimation({.frames = std::move(frames), .time = kKnockTime});
}

void Hand::doFoldAnim(const FoldFlight& animData)
{
    doAllNoVisible();
    showSingleHand();
    showAt("rightHand", kRightAtRest + kSlide);
    for (const std::string_view shadow : {"singleLeftHand_gray", "handCardGray", "rightHand_gray"})
        find(shadow)->setVisible(true);
    scheduler().performWithDelayGlobal(handler(this, [this, animData] { throwCards(animData); }), kFoldWait);
}

void Hand::throwCards(const FoldFlight& flight)
{
    for (size_t i = 0; i < kBackNames.size(); ++i) {
        DrawingBase* back = showAt(kBackNames[i], kBackPlaces[i]);
        back->runAction(FadeOut::create({.time = flight.time}));
        back->runAction(MoveTo::create({.x = flight.to.x - kFoldShortfall,
            .y = flight.to.y,
            .time = flight.time,
            .onComplete = handler(back, [back] { stopAndHide(back); })}));
    }
}

void Hand::showWinHandCard()
{
    doAllNoVisible();
    m_handCardView->setVisible(true);
    const auto cards = ownCards();
    if (!cards)
        return;
    holdWithBothHands(true);
    scheduler().performWithDelayGlobal(handler(this, [this, cards] { layCardsOpen(*cards); }), kWinWait);
}

void Hand::layCardsOpen(std::array<CardByte, 2> cards)
{
    holdWithBothHands(false);
    for (size_t i = 0; i < m_showCards.size(); ++i) {
        gamehall::destroy(m_showCards[i]);
        m_showCards[i] = add<Poker>(cards[i], kShowCardWays[i]);
        m_showCards[i]->setPos(kBackPlaces[i]);
        m_showCards[i]->setVisible(false);
    }
    const auto fadeIn = [this] {
        stopAndHide(m_handCardView);
        for (Poker* card : m_showCards) {
            card->setVisible(true);
            card->runAction(FadeIn::create({.time = kCrossFadeTime, .autoRemove = true}));
        }
    };
    m_handCardView->runAction(FadeOut::create({.time = kCrossFadeTime, .onComplete = handler(this, fadeIn)}));
    showAt("leftHand", kLeftAtRest)->runAction(MoveBy::create({.x = -kSlide.x, .time = kWithdrawTime}));
    showAt("rightHand", kRightAtRest)->runAction(MoveBy::create({.x = kSlide.x, .time = kWithdrawTime}));
}

} // namespace gamehall
