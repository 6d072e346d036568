// The steps that the effects share.
#pragma once

#include "VeskEngine/core/Res.h"
#include "platform/render/RenderConstants.h"

namespace gamehall {

class DrawingImage;

/// The values that a parameter of an effect may take, both ends included.
struct EffectRange {
    double low = 0;
    double high = 0;

    /// Throws std::invalid_argument with the complaint for a value outside the range.
    void check(double value, const char* complaint) const;
};

/// A picture of the library's own, which the pickers of ResImage have no say in.
class ResEffectPicture : public ResPicture {
public:
    ResEffectPicture(const std::string& file, ImageFilter filter);
};

/// Removes the drawing's effect and gives it the program.
void beginEffect(DrawingImage& drawing, const std::string& program);

/// The drawing's frame of its sprite sheet in texture coordinates: from 0 to 1 for a whole picture.
Rect textureRectOf(const DrawingImage& drawing);

} // namespace gamehall
