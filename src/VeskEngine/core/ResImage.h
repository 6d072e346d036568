#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/core/Res.h"
#include "platform/render/Picture.h"
#include "platform/render/RenderConstants.h"

#include <span>
#include <vector>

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

    /// Has the picture decoded on the decoding threads from now on, for a screen that will show it soon: the
    /// frame that does so then waits for no decoding. It is kept while the returned picture is held.
    static platform::Picture decodeAhead(const ImageSource& source);
    /// For a screen about to be made, whose making would otherwise read the pictures' headers: see
    /// PictureStore::readHeaderAhead.
    static void readHeadersAhead(std::span<const ImageSource> sources);
    /// For a screen yet to come that will show these pictures: has the textures of the large ones made in the
    /// next frames that draw little, rather than in the screen's first frame. Nothing is decoded.
    static void makeRoomsAhead(std::span<const ImageSource> sources);
    /// For a screen that is being made: the pictures loaded until its first frame is drawn are decoded on the
    /// decoding threads as well as by that frame, however small they are.
    static void decodeTogetherUntilDrawn();

    static void setPathPicker(PathPicker picker);
    static void setFormatPicker(Picker<ImageFormat> picker);
    static void setFilterPicker(Picker<ImageFilter> picker);

private:
    std::string m_fileName;
    std::optional<Rect> m_frame;
    ImageFormat m_format = kRGBA8888;
    ImageFilter m_filter = kFilterNearest;
};

/// What a screen will show in its next moments, decoded ahead (see ResImage::decodeAhead) and kept until it
/// is held no more.
class PicturesAhead {
public:
    /// In place of those held so far; those held already are kept as they are.
    void hold(std::span<const ImageSource> sources);
    /// Beside those held so far.
    void add(std::span<const ImageSource> sources);
    void letGo() { m_held.clear(); }
    bool empty() const { return m_held.empty(); }

private:
    std::vector<std::pair<ImageSource, platform::Picture>> m_held;
};

} // namespace gamehall
