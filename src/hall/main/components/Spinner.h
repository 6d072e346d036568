// The two drop-down lists of the Chinese toolbar.
#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Node.h"
#include "hall/main/HallData.h"
#include "hall/main/MenuSelection.h"

#include <vector>

namespace gamehall {

/// A column of entries under a toolbar item, which is its parent. One of them is selected, and stays so while
/// the list is hidden. Entries are numbered from 1.
class Spinner : public Node, public MenuSelection {
public:
    /// The item has got, or has lost, the focus.
    virtual void show() = 0;
    virtual void hide() = 0;
    /// Takes Up and Down, and ignores the other keys.
    virtual void handleKey(KeyName key) = 0;

    void setSelectedIndex(int index, bool isPlayEffect = true);
    const HallEntry* getSelectedItemData() const override;

protected:
    Spinner(double x, double y, std::vector<HallEntry> data);

    /// Shows the entry at `index` as the selected one, or none when there is no such entry.
    virtual void highlight(int index) = 0;
    int count() const { return static_cast<int>(m_data.size()); }

    const std::vector<HallEntry> m_data;
    int m_index = 1;
};

/// A line of a HallSpinner: a title on a background, both as the entry says.
class HallSpinnerItem : public Node {
public:
    explicit HallSpinnerItem(const HallEntry& entry);

    void showLight(bool flag) { m_light->setVisible(flag); }

private:
    Ref<DrawingBase> m_light;
};

/// The functions under an item, in the order of their `sort`. Down from the last one raises
/// `kOnToolBarItemToBottom`.
class HallSpinner : public Spinner {
public:
    HallSpinner(double x, double y, std::vector<HallEntry> data);

    void show() override;
    void hide() override;
    void handleKey(KeyName key) override;

private:
    void highlight(int index) override;

    std::vector<Ref<HallSpinnerItem>> m_items;
};

/// The displayed games, which stay in view without the focus. It announces every selection as
/// `GAME_SELECTED`, and Up from the first game raises `kOnToolBarItemToTop`.
class GameSpinner : public Spinner {
public:
    GameSpinner(double x, double y, std::vector<HallEntry> data);

    void show() override;
    void hide() override;
    void handleKey(KeyName key) override;

private:
    struct Tile {
        Ref<DrawingBase> normal;
        Ref<DrawingBase> light;
    };

    void highlight(int index) override;

    std::vector<Tile> m_tiles;
};

/// The entries that the server wants shown.
std::vector<HallEntry> displayedEntries(std::vector<HallEntry> entries);

} // namespace gamehall
