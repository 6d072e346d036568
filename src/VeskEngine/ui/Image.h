#pragma once

#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/ResImage.h"
#include "VeskEngine/ui/Touch.h"

namespace gamehall {

struct ImageOptions {
    /// An absent format or filter is left to the pickers of ResImage.
    std::optional<ImageFormat> fmt;
    std::optional<ImageFilter> filter;
    /// The borders (left, right, top, bottom) that keep their size when the picture is stretched.
    std::optional<Insets> grid;
};

/// A picture from a file or a sprite sheet, at its own size until it is given another.
class Image : public DrawingImage {
public:
    explicit Image(const ImageSource& file, const ImageOptions& options = {});

    /// Keeps the node's size. An empty name is ignored.
    virtual void setFile(const ImageSource& file);
    const ResImage& getRes() const { return *m_res; }

    /// Enables the image and lets it take touches. `pressTint` is the grey, 0 to 255, that it shows
    /// meanwhile.
    void setOnClick(ClickCallback callback, std::optional<int> pressTint = {});
    virtual void setEnable(bool enable) { m_enable = enable; }
    bool getEnable() const { return m_enable; }

protected:
    /// Sends the touches to onClick() from now on.
    void takeTouches(DrawingBase& from);
    /// Hears the touches while the image is enabled.
    virtual void onClick(const TouchEvent& touch);

    ClickCallback m_onClick;

private:
    Image(std::unique_ptr<ResImage> res, std::optional<Insets> grid);

    std::unique_ptr<ResImage> m_res;
    bool m_enable = true;
    std::optional<int> m_pressTint;
    Point m_down;
};

} // namespace gamehall
