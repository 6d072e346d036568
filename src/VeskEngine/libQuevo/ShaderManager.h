#pragma once

#include "VeskEngine/libQuevo/shaders/Flash.h"
#include "wire/Json.h"

namespace gamehall {

enum FlashDirection : int { FLASH_DIRECTION_TO_RIGHTTOP = 0, FLASH_DIRECTION_TO_LEFTDOWN = 1 };
enum MirrorType : int { MIRROR_HORIZONTAL_VERTICAL = 0, MIRROR_HORIZONTAL = 1, MIRROR_VERTICAL = 2 };

/// Moves a flash band across its image, beginning at the position that the flash was given.
struct FlashSweep {
    AnimMode animType = kAnimNormal;
    /// How often the band reaches an end, unless the mode is kAnimNormal; 0 or less for ever.
    int count = 1;
    /// Of one whole crossing, in milliseconds.
    double duration = 1000;
    FlashDirection direction = FLASH_DIRECTION_TO_RIGHTTOP;
};

/// Gives an image one GPU effect at a time (see docs/animation.md). Null, and a drawing that is no image, are
/// ignored. A parameter outside its range throws std::invalid_argument and leaves the effect as it was.
class ShaderManager {
public:
    static constexpr std::string_view SHADER_BLUR = "blur";
    static constexpr std::string_view SHADER_FLASH = "flash";
    static constexpr std::string_view SHADER_FROST = "frost";
    static constexpr std::string_view SHADER_MIRROR = "mirror";

    static ShaderManager& getInstance();
    static void releaseInstance();

    /// Takes the effect's name and parameters as a layout has them. An unknown name changes nothing.
    static void addShader(DrawingBase* drawing, std::string_view shader, const Json& param = {});
    static void removeShader(DrawingBase* drawing);

    static void addBlur(DrawingBase* drawing, std::optional<double> intensity = {});
    static void addFlash(
        DrawingBase* drawing, const Flash::Config& config = {}, std::optional<FlashSweep> sweep = {});
    static void addFrost(DrawingBase* drawing, std::optional<double> offset = {});
    static void addMirror(DrawingBase* drawing, MirrorType mirrorType = MIRROR_HORIZONTAL_VERTICAL);
};

} // namespace gamehall
