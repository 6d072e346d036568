#pragma once

#include "VeskEngine/core/Action.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"
#include "games/texas/room/poker/PokerEvaluator.h"

namespace gamehall {

class Image;

/// The ways to draw a card, each from its own frames.
enum class PokerWay {
    /// The five slots of the board; `PokerWay{position}` is that of a public card.
    COMMON_CARD1 = 1,
    COMMON_CARD2,
    COMMON_CARD3,
    COMMON_CARD4,
    COMMON_CARD5,
    /// Upright, at the seats and in the player information.
    NORMAL_CARD,
    /// The local player's hole cards.
    HAND_POKER_LEFT,
    HAND_POKER_RIGHT,
    /// The same two as the first-person hands show them down.
    SHOW_POKER_LEFT,
    SHOW_POKER_RIGHT,
};

/// One card face, built from layers of a sprite sheet. With a requested size it is scaled about its centre,
/// so its position and alignment refer to the unscaled card.
class Poker : public Node {
public:
    Poker(CardByte card, PokerWay way, std::optional<Size> size = {});

    /// Reads the sprite sheets of every way, which are kept once read, for a screen from which the room may
    /// be entered: each takes a few tenths of a millisecond.
    static void readSheets();

    /// Removes the highlight. A card stops the view's actions; anything else leaves a blank background.
    void setCard(CardByte card);
    /// Without both lengths the card has its own size again. Stops the view's actions.
    void setSize(Length width, Length height) override;
    using Node::setSize;
    Size getSize() const override;

    /// Lights the card, or dims it. The hole cards have neither look.
    void showWin(bool isLight);
    void hideWin();
    /// Lays a further picture over the card.
    void setFile(const ImageSource& file);
    void removeFile();

    /// The card as the evaluator takes it.
    PokerCard simplified();
    PokerWay getWay() const { return m_way; }
    /// The suit.
    int getCardType() const { return cardSuit(m_byte); }
    /// The rank.
    int getCardValue() const { return cardRank(m_byte); }
    /// A tag for the caller's own use.
    void setCardTypeProp(int prop) { m_cardTypeProp = prop; }
    int getCardTypeProp() const { return m_cardTypeProp; }

    /// The action with which a caller has lifted the card, kept here so that another can stop it.
    ActionPtr m_moveCardAction;

private:
    void drawFace();
    bool drawLayer(Ref<Image>& layer, std::string_view frame, Point position = {});
    void applyScale();

    PokerWay m_way;
    CardByte m_byte = kNoCard;
    std::optional<Size> m_requestedSize;
    int m_cardTypeProp = 0;
    Ref<Image> m_bgImg;
    Ref<Image> m_numImg;
    Ref<Image> m_typeImg;
    Ref<Image> m_manImg;
    Ref<Image> m_boomImg;
    Ref<Image> m_preLight;
    Ref<Image> m_fileImg;
};

} // namespace gamehall
