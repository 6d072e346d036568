// A frame as plain data: all that the GL back end needs, and nothing that can change afterwards.
#pragma once

#include "platform/render/Box.h"
#include "platform/render/RenderConstants.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace gamehall {
struct ProgramDefinition;
}

namespace gamehall::platform {

struct Texture;

/// Premultiplied r, g, b, a.
using VertexColor = std::array<uint8_t, 4>;

/// In pixels of the target.
struct Vertex {
    float x = 0;
    float y = 0;
    float s = 0;
    float t = 0;
    VertexColor color{};
};

enum class Sampling {
    Nearest,
    Linear,
    /// For a picture shown at about half its size or less, which would sparkle otherwise.
    Mipmap,
};

/// A mask is drawn twice around what it masks: to raise the stencil, and to lower it again.
enum class MaskStep { None, Raise, Lower };

/// Items in a row that agree in this are drawn in one call.
struct DrawState {
    /// Null draws plain colour.
    Texture* texture = nullptr;
    Sampling sampling = Sampling::Linear;
    /// The colour of all the vertices, unless they differ.
    std::optional<VertexColor> tint;
    Blend blend;
    /// Points, Lines or Triangles.
    Primitive primitive = Primitive::Triangles;
    float lineWidth = 1;
    Box clip;
    int maskDepth = 0;
    MaskStep maskStep = MaskStep::None;

    bool operator==(const DrawState&) const = default;
};

struct ProgramArgument {
    /// A uniform's components, or an attribute's for each vertex of the item.
    std::vector<float> numbers;
    std::shared_ptr<Texture> texture;
    Sampling sampling = Sampling::Linear;
};

struct ProgramCall {
    std::shared_ptr<const ProgramDefinition> program;
    std::array<float, 4> color{};
    /// One for each parameter of the program; empty where nothing is bound.
    std::vector<ProgramArgument> arguments;
};

struct DrawItem {
    DrawState state;
    /// Keeps state.texture alive.
    std::shared_ptr<Texture> texture;
    /// Null for the standard program.
    std::shared_ptr<const ProgramCall> call;
    size_t firstVertex = 0;
    size_t vertexCount = 0;
    /// The pixels that it may touch.
    Box bounds;
    /// The pixels that it hides if its texture is opaque; empty unless it is an upright, unfaded picture.
    Box solid;
    /// A picture whose texels meet the pixels one for one, between their borders: it gives the same pixels
    /// in a target whose rows go down as in one whose rows go up.
    bool texelForPixel = false;
    /// Equal for items that put the same pixels in the same place.
    size_t fingerprint = 0;
};

struct DrawList {
    std::span<const Vertex> verticesOf(const DrawItem& item) const
    {
        return std::span(vertices).subspan(item.firstVertex, item.vertexCount);
    }
    void clear()
    {
        items.clear();
        vertices.clear();
    }

    std::vector<DrawItem> items;
    std::vector<Vertex> vertices;
};

} // namespace gamehall::platform
