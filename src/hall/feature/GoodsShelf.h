// The row of goods that the store and the exchange offer, worked with Left, Right and Enter.
#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace gamehall {

class Slider;
class TVListView;

/// What one card of the shelf says.
struct GoodsCardData {
    /// The goods item's own id, by which a change of its data finds the card.
    int id = 0;
    std::string title;
    std::string detail;
    std::string price;
    /// Shown before the price.
    std::optional<ImageSource> priceIcon;
};

/// One item of the shelf: a card with its title, a line under it and its price, lit while it has the focus.
class GoodsCard : public Node {
public:
    explicit GoodsCard(const GoodsCardData& data);

    int getId() const { return m_id; }
    void setFocused(bool focused);
    /// Shows new data in place, so the card keeps its focus.
    void setData(const GoodsCardData& data);

private:
    int m_id = 0;
    Ref<DrawingBase> m_light;
    Ref<Node> m_content;
};

/// Shows the cards in a clipped row that keeps the focused one in the middle, with a bar under a row too long
/// for the screen that says how far along the focus is. Up and Down leave the row
/// through `onLeave`; an empty shelf binds nothing.
class GoodsShelf : public Node {
public:
    struct Options {
        double width = 0;
        /// With the card's place, from 1.
        Callback<void(int index)> onEnter;
        Callback<void(KeyName key)> onLeave;
        /// The data of the item whose change `kTVListItemDataChanged` announces; absent for none.
        Callback<std::optional<GoodsCardData>(int id)> dataOf;
    };

    GoodsShelf(std::vector<GoodsCardData> goods, Options options);

    /// The first card's entry; 0 for an empty shelf.
    int firstEntry() const { return m_firstEntry; }
    /// The place, from 1, of the card that has the focus; 0 while none has it.
    int focusedPlace() const;
    /// Gives the focus to the card at that place, or to the last card of a shorter row.
    void focus(int place);

private:
    void onKey(const FocusParam& param);
    void centre(int index);
    void onItemChanged(int id);

    Options m_options;
    Ref<TVListView> m_list;
    Ref<Slider> m_page;
    int m_firstEntry = 0;
    int m_boundCards = 0;
    double m_itemWidth = 0;
    int m_count = 0;
};

} // namespace gamehall
