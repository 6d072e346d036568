#pragma once

#include "Rivulon/TVHandler/KeyAnswer.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// Base of every dialog: a dimming mask over the whole screen, with a holder for the content in its centre.
/// A derived constructor builds its view and hands it to setContentView(). These public members of the
/// registered class, where it has them, get the data of its DialogEntry:
///
///     Dialog(const Data&)          the data of the first showing
///     void show(const Data&)       in place of show(), which it calls; add `using TVDialogBase::show;`
///     void refreshUI(const Data&)  when the dialog is shown while it is the current one
class TVDialogBase : public Node {
public:
    static constexpr double kShownMaskAlpha = 0.65;

    TVDialogBase();

    /// Runs the show step, which ends with onShow(). An override calls its base, then takes the focus.
    virtual void show();
    /// Dims the screen behind the dialog.
    virtual void onShow();
    /// Hides and destroys the dialog. Its members stay readable until the running event returns, and its key
    /// bindings go by themselves.
    virtual void close();
    /// Back closes the dialog; other keys are handed on.
    virtual KeyAnswer onKeyDown(int key, int action);

    /// Milliseconds; 0 shows the dialog at once.
    void setShowAnimTime(int time) { m_showAnimTime = time; }
    int getShowAnimTime() const { return m_showAnimTime; }
    /// The opacity of the mask.
    void setAlpha(double alpha);

    void setContentView(DrawingBase* node);
    DrawingBase* getContentView() const { return mContentView; }
    /// Sizes the content holder to the node and centres the node in it.
    void bindDialog(DrawingBase* node);

    /// A cached dialog is kept, hidden, when it closes, and is shown again as it was. It still ends with its
    /// scene, and has to give the focus back itself.
    void setCache(bool isCache) { m_isCache = isCache; }
    bool isCache() const { return m_isCache; }

    /// For a dialog with an animation of its own, to call when that ends: runs the callback, then
    /// onAnimFinish().
    void animCallBack();
    void setAnimCallBack(Callback<void()> callback) { m_animCallBack = std::move(callback); }

protected:
    virtual void onAnimFinish() {}
    /// Called by close(), after the dialog is hidden and before it is destroyed.
    virtual void onClose() {}

    Ref<DrawingBase> mDialogBaseBg;
    Ref<DrawingBase> mDialogBaseView;
    Ref<DrawingBase> mContentView;

private:
    static constexpr int kDefaultShowAnimTime = 200;

    int m_showAnimTime = kDefaultShowAnimTime;
    bool m_isCache = false;
    Callback<void()> m_animCallBack;
};

} // namespace gamehall
