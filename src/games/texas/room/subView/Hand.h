#pragma once

#include "VeskEngine/ui/Node.h"
#include "games/texas/room/poker/CardByte.h"

#include <array>

namespace gamehall {

class Image;
class Poker;

/// The local player's own hands over the bottom of the table, as they take, hold, fold and show their cards.
/// It hears no event; its owner calls the gestures, each of which replaces what was shown.
class Hand : public Node {
public:
    static constexpr std::string_view kRightHandFile = "games/texas/room/hand/common/right_hand.png";

    struct FoldFlight {
        Point to;
        double time = 0;
    };

    Hand();

    void doAllNoVisible();
    /// Both hands wait at the table's edge.
    void doReady();
    /// See-through hands, while the player is away.
    void showLeaveHand();
    /// The backs of the first `index` cards.
    void showDealCardBack(int index);
    /// The hands slide in and the cards rise into them.
    void doDealCard();
    /// The left hand holds the cards.
    void showSingleHand();
    /// The left hand holds the cards and the right lies ready to knock or to push chips.
    void freeRightHand();
    /// The right hand knocks on the table.
    void doClickAnim();
    void doFoldAnim(const FoldFlight& animData);
    /// The hands lay the cards open and withdraw.
    void showWinHandCard();

    /// Gives the own cards the local player's and hides them. False without a local player.
    bool initHandCard();
    /// The own cards rise into view.
    void showHandCard();

    Ref<Image> m_rightHand;
    /// The cards of the last win.
    std::array<Ref<Poker>, 2> m_showCards;

private:
    DrawingBase* showAt(std::string_view name, Point position);
    void holdWithBothHands(bool hold);
    void throwCards(const FoldFlight& flight);
    void layCardsOpen(std::array<CardByte, 2> cards);

    Ref<Node> m_handCardView;
    std::array<Ref<Poker>, 2> m_userCards;
};

} // namespace gamehall
