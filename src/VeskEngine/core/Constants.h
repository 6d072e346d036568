// The named constants of the engine. Those that the renderer and the window need too (alignments, animation
// modes, centres, image formats and filters, finger actions, the modes of the input-method editor) come from
// the platform headers below.
#pragma once

#include "platform/input/ImeModes.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Geometry.h"
#include "platform/render/RenderConstants.h"

namespace gamehall {

enum TextLines : int { kTextSingleLine = 0, kTextMultiLines = 1 };

inline constexpr const char* kDefaultFontName = "";
inline constexpr int kDefaultFontSize = 24;
inline constexpr int kDefaultTextColorR = 0;
inline constexpr int kDefaultTextColorG = 0;
inline constexpr int kDefaultTextColorB = 0;

enum FocusAction : int { kFocusIn = 0 };

/// How records hold flags.
inline constexpr int kTrue = 1;
inline constexpr int kFalse = 0;

/// The codes that a TV box's host delivers for the keys of the remote.
enum RemoteKey : int {
    kBackKey = 4,
    kUpKey = 19,
    kDownKey = 20,
    kLeftKey = 21,
    kRightKey = 22,
    kEnterKey = 23,
    kVolumeUpKey = 24,
    kVolumeDownKey = 25,
    kMenuKey = 82,
};

enum ScrollDirection : int { kHorizontal = 1, kVertical = 2 };

enum ScrollerStatus : int { kScrollerStatusStart = 1, kScrollerStatusMoving, kScrollerStatusStop };

enum MeshKind : int {
    TYPE_GL_NULL = 0,
    TYPE_GL_POINTS = 1,
    TYPE_GL_LINE_STRIP = 2,
    TYPE_GL_LINE_LOOP = 3,
    TYPE_GL_LINES = 4,
    TYPE_GL_TRIANGLE_STRIP = 5,
    TYPE_GL_TRIANGLE_FAN = 6,
    TYPE_GL_TRIANGLES = 7,
    kRenderLineLoop = TYPE_GL_LINE_LOOP,
    kRenderTriangleFan = TYPE_GL_TRIANGLE_FAN,
    kRenderTriangles = TYPE_GL_TRIANGLES,
};

/// Which arrays a mesh has beside its vertices and indices.
enum MeshData : int {
    USE_VERTEX_ARRAY = 0x00,
    USE_TEXTURE_COORD_ARRAY = 0x10,
    USE_COLOR_ARRAY = 0x20,
    kRenderDataDefault = USE_VERTEX_ARRAY,
    kRenderDataTexture = USE_TEXTURE_COORD_ARRAY,
    kRenderDataColors = USE_COLOR_ARRAY,
};

constexpr MeshData operator|(MeshData first, MeshData second)
{
    return static_cast<MeshData>(static_cast<int>(first) | static_cast<int>(second));
}

enum BlendSrc : int {
    kBlendSrcZero = 0,
    kBlendSrcOne,
    kBlendSrcDstColor,
    kBlendSrcOneMinusDstColor,
    kBlendSrcSrcAlpha,
    kBlendSrcOneMinusSrcAlpha,
    kBlendSrcDstAlpha,
    kBlendSrcOneMinusDstAlpha,
    kBlendSrcSrcAlphaSaturate,
};

enum BlendDst : int {
    kBlendDstZero = 0,
    kBlendDstOne,
    kBlendDstSrcColor,
    kBlendDstOneMinusSrcColor,
    kBlendDstSrcAlpha,
    kBlendDstOneMinusSrcAlpha,
    kBlendDstDstAlpha,
    kBlendDstOneMinusDstAlpha,
};

enum ButtonResponse : int { kButtonUpInside = 1, kButtonUpOutside = 2 };

enum HttpKind : int { kHttpGet = 0, kHttpPost = 1 };
enum HttpResponseKind : int { kHttpReserved = 0 };

} // namespace gamehall
