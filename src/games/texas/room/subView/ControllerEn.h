#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/ui/Node.h"
#include "games/texas/socket/TexasMessages.h"

#include <vector>

namespace gamehall {

class Image;
class MoveEffectAnim;
class Text;
struct FocusParam;

/// The betting panel: fold, check or call, and a ladder of raises. It dispatches the player's choice as
/// ROOM_BET_MONEY and leaves the rest to the room view. Destroying it gives the remote's focus back.
class ControllerEn : public Node {
public:
    ControllerEn();

    /// What it shows, for a room that has them decoded before the player's turn.
    static std::vector<ImageSource> pictures();

    /// Shows the turn that the room model holds and puts the focus on check or call. A second call starts
    /// over.
    void refreshUI();
    /// Whether every slot of the ladder holds a button.
    bool checkStatus() const;

private:
    struct BetButton {
        Ref<Image> view;
        Ref<Text> text;
        Ref<Image> light;
        BetRequest bet;

        void offer(std::string label, BetRequest request);
    };

    void findView();
    void showRaiseBtn();
    /// Binds the keys once the turn is shown and the room is the running scene.
    void takeKeys();
    void bindKey();
    void unBindKey();
    const BetButton& buttonOf(const Image* view) const;
    void onKeyHandlerEvent(const FocusParam& param);
    void moveHighlight(const BetButton& button);

    Ref<Node> m_view;
    Ref<Image> m_raiseBg;
    BetButton m_fold;
    BetButton m_check;
    /// From the bottom up; the first m_raiseCount are shown.
    std::vector<BetButton> m_raises;
    size_t m_raiseCount = 0;
    bool m_isBound = false;
    /// The buttons show a turn, which takes the keys whenever the room runs.
    bool m_wantsKeys = false;

    Ref<MoveEffectAnim> m_highlight;
    int m_glide = 0;
};

} // namespace gamehall
