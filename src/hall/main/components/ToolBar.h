#pragma once

#include "hall/main/components/ToolBarItem.h"

#include <vector>

namespace gamehall {

class CircleImage;
class CoinRoll;
class Text;
class ToolBarAnim;
struct HallRefresh;
struct RedPacketCoins;

/// The top bar of the Chinese edition: the selected game's name, the server's menus in a ring, and the user's
/// head, nickname and coins. It takes the focus itself only when it has a games item. As it ends it gives
/// the focus back to the screen below, on behalf of its page too.
class ToolBar : public Node {
public:
    /// Without a configuration the bar has no items.
    explicit ToolBar(const HallConfig* hallConfig);

    /// Replaces the items, which are bound to fresh key entries.
    virtual void createItemLayer(const HallConfig* hallConfig);
    const std::vector<Ref<ToolBarItem>>& getItems() const { return m_items; }

    void refreshUI(const HallRefresh& data);
    /// Rolls the coin count up, as it does by itself when the coins of a red packet fly.
    void scrollMoney(const RedPacketCoins& scrollData);
    void stopScroll();

protected:
    void ctor() override;
    void dtor() override;
    virtual void onKeyHandlerEvent(const FocusParam& param);

private:
    void addGameName();
    void addItems(const HallConfig& hallConfig);
    void bindKeys();
    void glideTo(ToolBarItem& item);
    /// False when the bar has nothing to run for the item.
    static bool doEnterKeyDown(const ToolBarItem& item);
    static bool onClick(const HallEntry& entry);

    /// Only until ctor() has built the items.
    const HallConfig* m_firstConfig;
    Ref<DrawingBase> m_layout;
    Ref<DrawingBase> m_itemLayer;
    Ref<CircleImage> m_head;
    Ref<Text> m_moneyText;
    Ref<CoinRoll> m_coinRoll;
    Ref<ToolBarAnim> m_anim;
    std::vector<Ref<ToolBarItem>> m_items;
};

} // namespace gamehall
