// What a drawing shows: a texture, and the part of it that stands for the picture.
#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Geometry.h"
#include "platform/render/RenderConstants.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gamehall::platform {

struct DrawList;

/// The recipe for pixels, which are made only when the texture is first drawn. They never change.
struct Texture {
    int width = 0;
    int height = 0;
    /// One of the two is given, and is dropped once the pixels are on the GPU.
    std::function<Bitmap()> paint;
    std::shared_ptr<const DrawList> recording;
    /// Whether `paint` would give its pixels at once, another thread having made them; absent where `paint`
    /// makes them itself.
    std::function<bool()> ready;
    /// Where another thread is to make them: has them made before the pixels that wait for no frame yet.
    std::function<void()> hurry;
    /// A frame of a streamed animation: once it has gone, the next frame of the same size may take over its
    /// texture.
    bool streamed = false;

    int64_t bytes() const { return int64_t{width} * height * static_cast<int64_t>(sizeof(Pixel)); }
};

/// Rectangles are in layout units.
struct Picture {
    /// Null when there is nothing to see.
    std::shared_ptr<Texture> texture;
    /// What the whole texture covers. A file may hold only the part of a picture that is not clear.
    Rect extent;
    /// What is stretched over the drawing: a frame of a sprite sheet, a whole file or the box of a text.
    Rect frame;
    /// Whether the texture's outermost pixels are clear wherever the frame reaches beyond the extent, as
    /// those of a file that holds only part of its picture are, so that it shows nothing there.
    bool clearBeyondExtent = false;
    ImageFilter filter = kFilterLinear;
    /// A text's texture holds only its ink, which is drawn whole, inside the frame or not.
    std::optional<std::string> text;
    /// A frame of a sheet whose file holds only the frames' ink: the part of the frame that the texture holds
    /// for it, since beyond lie other frames. The rest of the frame is clear and is not drawn.
    std::optional<Rect> ink;
    /// For such a frame, the same frame on a texture of the whole sheet, which an effect or another
    /// rectangle may sample anywhere. Its pixels are made only if it is drawn.
    std::shared_ptr<const Picture> whole;

    const Picture& sampledAnywhere() const { return whole ? *whole : *this; }
};

} // namespace gamehall::platform
