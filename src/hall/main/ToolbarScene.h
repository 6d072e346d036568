#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/GameScene.h"

#include <optional>
#include <vector>

namespace gamehall {

class ToolBar;

/// Base of the screens that have the Chinese toolbar over a row of their own controls, the centre items. Up
/// from such an item, and Down out of a drop-down, take the focus to the nearest item of the other row.
///
/// A derived constructor binds its row with autoBind(), pushes the first entry and calls setCenterItemList().
/// On Up, the row's callback dispatches `kOnToolCenterItemToTop` with the focused item.
class ToolbarScene : public GameScene {
public:
    /// An item of either row.
    struct Item {
        Ref<DrawingBase> view;
        /// Absent when the key map has no autoBind() entry for it.
        std::optional<int> selfEntry;
    };

    /// There is no toolbar unless the hall configuration has arrived by now.
    ToolbarScene();

    /// The items are bound to consecutive entries from `startEntry`. Throws for one that is no drawing.
    void setCenterItemList(const FocusRow& list, int startEntry);
    const std::vector<Item>& getCenterItemList() const { return m_centerItemList; }
    const std::vector<Item>& getTopItemList() const { return m_topItemList; }

    /// The item whose middle is horizontally nearest to the target's, the later of equals; null without any.
    static const Item* findNearItemInList(const DrawingBase& target, const std::vector<Item>& list);

protected:
    /// Where the focus goes from that item; nothing leaves it where it is.
    virtual std::optional<int> getMappedTopItemEntry(const DrawingBase& centerItem) const;
    virtual std::optional<int> getMappedCenterItemEntry(const DrawingBase& topItem) const;

    Ref<ToolBar> mToolBar;

private:
    void onToolCenterItemToTop(const DrawingBase* centerItem);
    void onToolBarItemToBottom(const DrawingBase* topItem);
    void onUpdateUserinfo();

    std::vector<Item> m_topItemList;
    std::vector<Item> m_centerItemList;
};

} // namespace gamehall
