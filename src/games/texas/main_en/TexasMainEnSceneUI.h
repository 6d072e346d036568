#pragma once

#include "VeskEngine/ui/Node.h"
#include "wire/Json.h"

#include <vector>

namespace gamehall {

class MoveEffectAnim;
class TableItem;
struct FocusParam;

/// The lobby's view: the English toolbar above a grid of tiles, over which a focus frame glides. It shows the
/// levels that the hall already knows, and asks the server for them anew.
class TexasMainEnSceneUI : public Node {
public:
    TexasMainEnSceneUI();

private:
    void createGrid();
    void showLevels();
    void onGetGameLevelList(const Json& reply);
    void onKeyHandlerEvent(const FocusParam& param);
    void glideTo(const TableItem& item);
    void onEdge(TableItem& item, const FocusParam& param);

    std::vector<Ref<TableItem>> m_items;
    /// Gone while the toolbar has the focus.
    Ref<MoveEffectAnim> m_anim;
    /// The tile to which the toolbar hands the focus back.
    int m_lastEntry = 0;
};

} // namespace gamehall
