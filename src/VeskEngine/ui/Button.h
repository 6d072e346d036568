#pragma once

#include "VeskEngine/ui/Images.h"

namespace gamehall {

/// A picture that can be pressed. While pressed or disabled it shows its second picture or, when it has
/// none, a grey tint.
class Button : public Images {
public:
    explicit Button(
        const ImageSource& normalFile, const ImageSource& disableFile = {}, const ImageOptions& options = {});

    void setOnClick(ClickCallback callback, ButtonResponse responseType = kButtonUpInside);
    void setEnable(bool enable) override;

protected:
    void onClick(const TouchEvent& touch) override;
    virtual void showEnableWithDisableImage(bool normal);
    virtual void showEnableWithoutDisableImage(bool normal);

private:
    void showLook(bool normal);
    bool respondsTo(const TouchEvent& release) const;

    bool m_hasDisableImage = false;
    ButtonResponse m_responseType = kButtonUpInside;
};

} // namespace gamehall
