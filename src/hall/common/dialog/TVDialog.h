#pragma once

#include "Rivulon/ui/dialog/TVDialogBase.h"
#include "hall/common/ui/Message.h"

#include <optional>
#include <string>

namespace gamehall {

class Button;
class Image;
class Text;
class TextView;

/// What a message dialog shows. An absent field leaves its part of the dialog as it is.
struct TVDialogData {
    std::optional<std::string> title;
    std::optional<Message> msg;
    /// The picture of the figure beside the box.
    std::optional<std::string> roleFile;
    /// True shuts Back out; false shows the hint bar that tells of it.
    std::optional<bool> ignoreBack;
    std::optional<std::string> btnText;
    /// Called when Enter has closed the dialog.
    Callback<void(const TVDialogData&)> callBack;
    /// Called when Back has closed the dialog.
    Callback<void()> closeCallBack;
};

/// The message dialog: a title, a message, a figure and one button. Enter confirms, Back cancels, and no key
/// gets past it. From the first one on, every dialog of the program fades in as it grows.
///
/// A derived dialog with more data keeps a TVDialogData as a member of its own record, passes that to this
/// constructor, and adds a `refreshUI` for its record. Its C++ constructor runs before the view is built;
/// what has to follow the first refresh goes into `ctor()`.
class TVDialog : public TVDialogBase {
public:
    explicit TVDialog(TVDialogData data);

    /// Applies what `data` carries. If that includes a callback, `data` becomes the dialog's record, so that
    /// the button does what the new text says.
    virtual void refreshUI(const TVDialogData& data);
    KeyAnswer onKeyDown(int key, int action) override;

protected:
    void ctor() override;

    /// Builds the view, then calls findView() and refreshUI(). Only the first call does anything.
    virtual void init(const TVDialogData& data);
    virtual void findView();
    /// Both close the dialog and then call back.
    virtual void onEnterkeyClick();
    virtual void onBackkeyClick();

    TVDialogData mData;
    Ref<Text> mTitle;
    Ref<Text> mText;
    Ref<TextView> mTextView;
    Ref<DrawingBase> mBottomView;
    Ref<Text> mButtonText;
    Ref<Button> mButton;
    Ref<Image> mRole;

private:
    void showMessage(const Message& message);
    void showPlainMessage(const std::string& message);

    Ref<DrawingBase> m_richText;
    bool mIsInit = false;
};

} // namespace gamehall
