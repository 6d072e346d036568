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

    void setFocused(bool focused);

private:
    Ref<DrawingBase> m_light;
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
    };

    GoodsShelf(std::vector<GoodsCardData> goods, Options options);

    /// The first card's entry; 0 for an empty shelf.
    int firstEntry() const { return m_firstEntry; }

private:
    void onKey(const FocusParam& param);
    void centre(int index);

    Options m_options;
    Ref<TVListView> m_list;
    Ref<Slider> m_page;
    int m_firstEntry = 0;
    double m_itemWidth = 0;
    int m_count = 0;
};

} // namespace gamehall
