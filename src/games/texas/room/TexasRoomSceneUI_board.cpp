// The public cards, and the name of the hand that they make for the local player.
#include "games/texas/room/TexasRoomSceneUI.h"

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Text.h"
#include "games/texas/config/AudioConfig.h"
#include "games/texas/room/animation/TeaxRoomAnimManager.h"
#include "games/texas/room/animation/TeaxsMovePokerAnim.h"
#include "games/texas/room/animation/TeaxsShowPublicCardAnim.h"
#include "games/texas/room/animation/TeaxsSpawnAnim.h"
#include "games/texas/room/config/AnimTimeConfig.h"
#include "games/texas/room/data/Table.h"
#include "games/texas/room/poker/Poker.h"
#include "hall/common/audio/AudioManager.h"

namespace gamehall {
namespace {

constexpr int kFlopFirst = 1;
constexpr int kFlopLast = 3;
constexpr int kTurn = 4;
constexpr int kRiver = 5;

constexpr Point kCardTypeTipPos{710, 690};
constexpr double kCardTypeFontSize = 22;

Point slotPos(int index)
{
    return RoomConfig::commonCardPos.at(index - 1);
}

bool deals(const PublicCardDeal& deal, int index)
{
    const auto card = deal.cards.find(index);
    return card != deal.cards.end() && card->second > 0;
}

} // namespace

void TexasRoomSceneUI::onDealPublicCard(const PublicCardDeal& deal)
{
    m_teaxRoomAnimManager->addCall(handler(this, [this, deal] {
        if (deals(deal, kFlopFirst) && deals(deal, kFlopFirst + 1) && deals(deal, kFlopLast))
            onShowFlop(deal);
        for (const int index : {kTurn, kRiver}) {
            if (deals(deal, index))
                showCommonCard(index, deal);
        }
        const auto shown = std::ranges::find_if(
            deal.cards.rbegin(), deal.cards.rend(), [](const auto& card) { return card.second > 0; });
        if (shown != deal.cards.rend())
            decodeAheadOfBoard(shown->first);
    }));
}

Poker& TexasRoomSceneUI::setCommonCard(int index, CardByte card)
{
    Ref<Poker>& view = m_commonCardList.at(index - 1);
    if (view) {
        view->setCard(card);
    } else {
        view = m_addView->add<Poker>(card, PokerWay{index});
        view->setPos(slotPos(index));
    }
    return *view;
}

/// The card stays hidden until it is revealed.
void TexasRoomSceneUI::dealCommonCard(int index, const PublicCardDeal& deal)
{
    Poker& card = setCommonCard(index, deal.cards.at(index));
    card.setVisible(false);
    m_pokerEval.addCard(card.simplified());
}

void TexasRoomSceneUI::onShowFlop(const PublicCardDeal& deal)
{
    for (int index = kFlopFirst; index <= kFlopLast; ++index)
        dealCommonCard(index, deal);
    if (!deal.needAnim) {
        revealCommonCards(kFlopFirst, kFlopLast);
        return;
    }

    const auto onLanding = [this] {
        if (m_flopBack)
            return;
        m_flopBack = m_animView->add<Image>(TeaxsShowPublicCardAnim::s_pubBackCardImg.front());
        m_flopBack->setPos(slotPos(kFlopFirst));
        onShowCardTypeTip();
    };
    auto* spread =
        create<TeaxsSpawnAnim>(SpawnParam{.onStart = handler(this, [this] { gamehall::destroy(m_flopBack); }),
            .onFinish = handler(this, [this] { revealCommonCards(kFlopFirst, kFlopLast); })});
    for (int index = kFlopFirst; index <= kFlopLast; ++index) {
        flyToBoard(kFlopFirst, handler(this, onLanding));
        spread->addAnim(makeFlip(index));
    }
    m_teaxRoomAnimManager->addAnim(spread);
}

void TexasRoomSceneUI::showCommonCard(int index, const PublicCardDeal& deal)
{
    dealCommonCard(index, deal);
    if (!deal.needAnim) {
        revealCommonCards(index, index);
        return;
    }
    flyToBoard(index, nullptr);
    m_teaxRoomAnimManager->addAnim(makeFlip(index));
    m_teaxRoomAnimManager->addCall(handler(this, [this, index] { revealCommonCards(index, index); }));
}

void TexasRoomSceneUI::flyToBoard(int index, Callback<void()> onLanding)
{
    m_teaxRoomAnimManager->addAnim(create<TeaxsMovePokerAnim>(m_animView,
        MovePokerParam{.from = RoomConfig::dealPos,
            .to = centreOf(*m_commonCardList.at(index - 1)),
            .time = AnimTimeConfig::cardToPublic,
            .onStart = [] { g_AudioManager->playEffect(AudioConfig::Texas::DealCard); },
            .onFinish = std::move(onLanding)}));
}

TeaxsAnimObject* TexasRoomSceneUI::makeFlip(int index)
{
    const bool isFlop = index <= kFlopLast;
    const AnimTimeConfig::PublicCardTimes times = AnimTimeConfig::showPulibcCard.at(index - 1);
    return create<TeaxsShowPublicCardAnim>(m_animView,
        ShowPublicCardParam{.from = slotPos(isFlop ? kFlopFirst : index),
            .to = slotPos(index),
            .movetime = static_cast<double>(times.moveTime),
            .opentime = static_cast<double>(times.openTime),
            .cardType = isFlop ? kFlopFirst : index,
            .onStart = [] { g_AudioManager->playEffect(AudioConfig::Texas::Dealcardchange); }});
}

void TexasRoomSceneUI::revealCommonCards(int first, int last)
{
    for (int index = first; index <= last; ++index)
        m_commonCardList.at(index - 1)->setVisible(true);
    onShowCardTypeTip();
}

void TexasRoomSceneUI::onShowCardTypeTip()
{
    const Table& table = Table::getInstance();
    const UserPtr self = table.getUserSelf();
    if (!m_handCards.front() || !self || self->getPlayState() != PlayState::PLAY_STATUS)
        return;
    m_pokerEval.addCardValue(self->getCard1());
    m_pokerEval.addCardValue(self->getCard2());
    for (int index = 1; index <= kPublicCardCount; ++index)
        m_pokerEval.addCardValue(table.getPublicCard(index));
    const std::optional<HandType> type = m_pokerEval.getPokerHand().type;
    if (!type)
        return;

    if (!m_cardTypeBg) {
        m_cardTypeBg = m_rootView->add<Image>("games/texas/room/cardTypeTip.png");
        m_cardTypeBg->setPos(kCardTypeTipPos);
        m_cardTypeText =
            m_cardTypeBg->add<Text>("", TextOptions{.fontSize = kCardTypeFontSize, .color = kNoTint});
        m_cardTypeText->setAlign(kAlignCenter);
    }
    m_cardTypeText->setTextToFit(RoomConfig::CardType(*type));
}

void TexasRoomSceneUI::onHideCardTypeTip()
{
    gamehall::destroy(m_cardTypeBg);
}

} // namespace gamehall
