#pragma once

#include "VeskEngine/ui/ContentView.h"

namespace gamehall {

/// A row or column of tabs, each one frame long, on which scrolling comes to rest. Tabs count from 1.
class TabView : public ContentView {
public:
    explicit TabView(Rect frame = {0, 0, 1, 1});

    /// Returns the position of the new tab.
    std::optional<int> addTab(DrawingBase* tab);
    /// The tab lives on at the root.
    void removeTab(DrawingBase* tab) { removeChild(tab); }
    void removeTabByName(std::string_view name) { removeChild(getTabByName(name)); }

    DrawingBase* getTab(int index) const;
    DrawingBase* getTabByName(std::string_view name) const { return getChildByName(name); }
    std::optional<int> getTabIndex(const DrawingBase* tab) const;
    std::optional<int> getTabIndexByName(std::string_view name) const
    {
        return getTabIndex(getTabByName(name));
    }
    int getCurIndex() const { return m_curIndex; }
    /// Called whenever scrolling stops, also on the same tab.
    void setTabChangedCallback(Callback<void(int newIndex, int oldIndex)> callback)
    {
        m_onTabChanged = std::move(callback);
    }

    void setDirection(ScrollDirection direction) override;
    double getViewLength() const override;
    double getUnitLength() const override { return getFrameLength(); }

    bool addChild(DrawingBase* child) override { return addTab(child).has_value(); }
    bool removeChild(DrawingBase* child, bool doCleanup = false) override;
    /// Leaves no tab to scroll to.
    std::vector<DrawingBase*> removeAllChildren(bool doCleanup = true) override;

protected:
    bool needScrollBar() const override { return false; }
    void onScroll(const ScrollReport& report) override;

private:
    void placeTabs();

    int m_curIndex = 1;
    Callback<void(int, int)> m_onTabChanged;
};

} // namespace gamehall
