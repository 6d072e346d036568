#pragma once

#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// Stock phrases beside a grid of faces; Enter sends the focused one to the server. Its opener attaches it
/// and pushes HallKeys::kChatPhrases. It hides itself on Enter and on Back, which leads to the status bar.
class TChatWindow : public Node {
public:
    TChatWindow();

private:
    /// The phrases, in one column, or the faces.
    struct Pane {
        /// Holds the items and moves to scroll them.
        Ref<DrawingBase> list;
        /// Row by row.
        std::vector<Ref<DrawingBase>> items;
        int columns = 1;
        /// From the window's centre: the least and greatest y at which a focused item is wholly in view.
        double top = 0;
        double bottom = 0;
        int focus = 0;
        /// Where the list is, or is on its way to.
        double offset = 0;

        DrawingBase& focused() const { return *items[static_cast<size_t>(focus)]; }
    };

    void addPhrases();
    void addFaces();
    void onKeyHandlerEvent(const FocusParam& param);
    void onClick();
    void hide();
    void moveSideways(int step);
    void moveRow(int step);
    static void scroll(Pane& pane, double offset, double time);
    void onChangeFocus(Pane& pane, int index);

    Pane m_left;
    Pane m_right;
    Pane* m_pane = &m_left;
};

} // namespace gamehall
