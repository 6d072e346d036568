#pragma once

#include "VeskEngine/ui/Node.h"

namespace gamehall {

class HallScene;
class HallToolBarEn;
class MoveEffectAnim;
class UrlImage;
struct FocusParam;
struct HallRefresh;

/// The hall's view: the selected game's background, the toolbar, and the front page with its two panels,
/// quick start and the table lobby.
class HallSceneUI : public Node {
public:
    explicit HallSceneUI(HallScene& delegate);

    void refreshUI(const HallRefresh& data);
    /// Makes the toolbar unless there is one.
    void createToolBar();
    HallToolBarEn* getToolBar() const;

    /// The newcomer guide, which each user is shown once at most.
    void showNewerView();
    /// Its second picture, which pins the focus to the quick start.
    void showNewerGameMaskView();
    void closeNewerView();

private:
    void onKeyHandlerEvent(const FocusParam& param);
    void onFocus(const DrawingBase& panel, int entry);
    /// Dims every other panel; both while the toolbar has the focus.
    void lightPanel(int entry);
    void onClick(int entry);
    void initVoiceView();
    void onNewerHandlerEvent(const FocusParam& param);
    DrawingBase* addNewerPicture(const char* file);

    HallScene& mDelegate;
    Ref<UrlImage> mBg;
    Ref<HallToolBarEn> mToolBar;
    Ref<MoveEffectAnim> m_anim;
    Ref<DrawingBase> m_newerWelcome;
    Ref<DrawingBase> m_newerMask;
};

} // namespace gamehall
