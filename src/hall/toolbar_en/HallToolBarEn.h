#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Node.h"
#include "hall/toolbar_en/MenuFrame.h"

#include <cstdint>
#include <vector>

namespace gamehall {

class CircleImage;
class HallToolBarItem;
class Text;
struct HallConfig;
struct HallRefresh;

/// The top bar of the English edition: the logo, the server's menus, and the user's head, nickname and coins.
/// It takes the focus on `kOnToolBarItemToTopEn` and hands it back with `kOnToolBarItemToBottomEn`. Hidden
/// bars hear these too, so the page and the bar that were made last end up with the focus.
///
/// The page below takes the focus with pushEntry(). If the bar has it when it ends, the bar pops that entry.
class HallToolBarEn : public Node {
public:
    /// Without a configuration the bar has no items until initBarView().
    explicit HallToolBarEn(const HallConfig* config);

    /// Builds the items, once.
    void initBarView(const HallConfig* config);
    /// The nickname's place is also the status line of the login. The bar hears REFRESHUI by itself.
    void refreshUI(const HallRefresh& data);
    const std::vector<Ref<HallToolBarItem>>& getItems() const { return m_toolbarItems; }

    /// Makes the item and the first entry of its drop-down plain neighbours.
    static void bindVerticalKey(HallToolBarItem& item);

protected:
    void dtor() override;

private:
    void showCoins(int64_t money);
    void showHead(int icon);
    void onToolBarTop();
    void onKeyHandlerEvent(const FocusParam& param);
    void onItemFocus(HallToolBarItem& item);
    void onItemLoseFocus(HallToolBarItem& item);
    void onItemKey(HallToolBarItem& item, KeyName key);
    void onItemCallBack(HallToolBarItem& item, KeyName key);

    Ref<DrawingBase> m_barView;
    Ref<DrawingBase> m_spinnerBg;
    Ref<Text> m_nameTxt;
    Ref<Text> m_moneyTxt;
    double m_coinsFontSize = 0;
    Ref<CircleImage> m_head;
    std::vector<Ref<HallToolBarItem>> m_toolbarItems;
    MenuFrame m_anim;
    bool m_hasConfig = false;
    /// The focus is on its way down from an item into its drop-down.
    bool m_direction = false;
};

} // namespace gamehall
