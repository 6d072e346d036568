// The constants that the renderer shares with the layers above it.
#pragma once

namespace gamehall {

enum AnimMode : int { kAnimNormal = 0, kAnimRepeat = 1, kAnimLoop = 2 };

enum ImageFormat : int { kRGBA8888 = 0, kRGBA4444 = 1, kRGBA5551 = 2, kRGB565 = 3, kRGBGray = 0x100 };

constexpr ImageFormat operator|(ImageFormat format, ImageFormat flag)
{
    return static_cast<ImageFormat>(static_cast<int>(format) | static_cast<int>(flag));
}

enum ImageFilter : int { kFilterNearest = 0, kFilterLinear = 1 };

enum CenterMode : int { kNotCenter = 0, kCenterDrawing = 1, kCenterXY = 2 };

/// The centre of a rotation or a scale. The point counts only with kCenterXY.
struct Pivot {
    CenterMode center = kNotCenter;
    double x = 0;
    double y = 0;
};

enum Align : int {
    kAlignCenter = 0,
    kAlignTop = 1,
    kAlignTopRight = 2,
    kAlignRight = 3,
    kAlignBottomRight = 4,
    kAlignBottom = 5,
    kAlignBottomLeft = 6,
    kAlignLeft = 7,
    kAlignTopLeft = 8,
};

/// The share of the spare width that an alignment leaves on the left: 0, 0.5 or 1.
constexpr double horizontalShare(Align align)
{
    if (align == kAlignTopRight || align == kAlignRight || align == kAlignBottomRight)
        return 1;
    return align == kAlignTop || align == kAlignCenter || align == kAlignBottom ? 0.5 : 0;
}

/// The share of the spare height that an alignment leaves above: 0, 0.5 or 1.
constexpr double verticalShare(Align align)
{
    if (align == kAlignBottomLeft || align == kAlignBottom || align == kAlignBottomRight)
        return 1;
    return align == kAlignLeft || align == kAlignCenter || align == kAlignRight ? 0.5 : 0;
}

/// How vertices are joined. The values are those of OpenGL ES.
enum class Primitive { Points, Lines, LineLoop, LineStrip, Triangles, TriangleStrip, TriangleFan };

/// The values are those of OpenGL ES.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

/// The default lays premultiplied colours over what is there.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const Blend&) const = default;
};

} // namespace gamehall
