#include "VeskEngine/libQuevo/shaders/Common.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/libQuevo/EffectPrograms.h"
#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"
#include "platform/render/PictureStore.h"

#include <stdexcept>

namespace gamehall {

void EffectRange::check(double value, const char* complaint) const
{
    if (!(value >= low && value <= high))
        throw std::invalid_argument(complaint);
}

ResEffectPicture::ResEffectPicture(const std::string& file, ImageFilter filter)
{
    platform::Picture loaded = renderer().pictures().load(file, std::nullopt, System::getLayoutScale());
    loaded.filter = filter;
    show(std::move(loaded));
}

void beginEffect(DrawingImage& drawing, const std::string& program)
{
    removeEffect(drawing);
    registerFurtherPrograms();
    drawing_set_program(drawing, program);
}

Rect textureRectOf(const DrawingImage& drawing)
{
    const Rect frame = drawing.getResRect();
    const Rect texture = drawing.getTextureRect();
    if (!(texture.width > 0 && texture.height > 0))
        return {0, 0, 1, 1};
    return {(frame.x - texture.x) / texture.width, (frame.y - texture.y) / texture.height,
        frame.width / texture.width, frame.height / texture.height};
}

} // namespace gamehall
