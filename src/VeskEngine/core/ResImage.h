#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/core/Res.h"
#include "platform/render/RenderConstants.h"

namespace gamehall {

/// A picture from a file or a sprite sheet. One that cannot be loaded is logged and shows a placeholder.
class ResImage : public ResPicture {
public:
    using PathPicker = Callback<std::optional<std::string>(const std::string& fileName)>;
    template <class Choice>
    using Picker = Callback<std::optional<Choice>(const std::string& prefix, const std::string& fileName)>;

    /// An absent format or filter is left to the pickers.
    explicit ResImage(const ImageSource& source, std::optional<ImageFormat> format = {},
        std::optional<ImageFilter> filter = {});

    /// Keeps the format and the filter.
    void setFile(const ImageSource& source);
    /// With the path picker's prefix.
    const std::string& getFileName() const { return m_fileName; }
    ImageFormat getFormat() const { return m_format; }
    ImageFilter getFilter() const { return m_filter; }
    /// The rectangle in the sprite sheet; absent for a whole picture.
    std::optional<Rect> getSubTextureCoord() const { return m_frame; }

    /// Drops the pixels, so that nothing is drawn until reloadImage().
    void releaseImage();
    void reloadImage();
    /// For a picture that is shown once in a while and is loaded ahead of each showing, such as a frame of a
    /// streamed run: its pixels go as soon as nobody shows it, rather than being kept for later.
    void dropWhenUnused() const;

    static void setPathPicker(PathPicker picker);
    static void setFormatPicker(Picker<ImageFormat> picker);
    static void setFilterPicker(Picker<ImageFilter> picker);

private:
    std::string m_fileName;
    std::optional<Rect> m_frame;
    ImageFormat m_format = kRGBA8888;
    ImageFilter m_filter = kFilterNearest;
};

} // namespace gamehall
