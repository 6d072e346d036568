#pragma once

#include "VeskEngine/ui/Images.h"

namespace gamehall {

/// A button of two pictures, of which the second is both its pressed and its disabled look.
class Button2 : public Images {
public:
    explicit Button2(
        const ImageSource& file, const ImageSource& disableFile = {}, const ImageOptions& options = {});

    void setOnClick(ClickCallback callback) { m_onClick = std::move(callback); }
    void setEnable(bool enable) override;

protected:
    void onClick(const TouchEvent& touch) override;
    /// Whether a finger up on the button, which went down at `down`, is a click.
    virtual bool isClick(Point /*down*/, Point /*up*/) const { return true; }

private:
    Point m_pressedAt;
};

/// A Button2 for the items of a list: dragging the list under the finger does not click it.
class ListViewButton2 : public Button2 {
public:
    using Button2::Button2;

protected:
    bool isClick(Point down, Point up) const override;
};

} // namespace gamehall
