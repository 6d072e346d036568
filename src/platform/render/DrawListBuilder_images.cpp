#include "platform/render/DrawListBuilder.h"

#include "platform/render/Picture.h"
#include "platform/render/SceneNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gamehall::platform {
namespace {

constexpr double kSamePixel = 0.01;
constexpr double kMipmapFromTexelsPerPixel = 1.9;

/// How a picture is cut along one axis: into one piece, or into the three of a nine-grid.
struct Cuts {
    size_t pieces = 1;
    /// In the node's pixels, and from 0 to 1 across the texture.
    std::array<double, 4> position{};
    std::array<double, 4> coordinate{};

    double length() const { return position[pieces] - position[0]; }
    /// Of the whole picture, or of the first border of a nine-grid.
    double texelsPerPixel(int textureSize) const
    {
        const double pixels = position[1] - position[0];
        return pixels > 0 ? (coordinate[1] - coordinate[0]) * textureSize / pixels : 1;
    }
};

struct Axis {
    double frameStart = 0;
    double frameLength = 0;
    double extentStart = 0;
    double extentLength = 0;
    double nodeLength = 0;

    double coordinateAt(double offset) const { return (frameStart + offset - extentStart) / extentLength; }

    Cuts stretched() const { return {1, {0, nodeLength}, {coordinateAt(0), coordinateAt(frameLength)}}; }
    Cuts wholeTexture() const
    {
        const double scale = nodeLength / frameLength;
        const double start = (extentStart - frameStart) * scale;
        return {1, {start, start + extentLength * scale}, {0, 1}};
    }
    Cuts bordered(double before, double after, double pixelsBefore, double pixelsAfter) const
    {
        // Borders that do not fit shrink, in the picture as on the screen.
        const auto fit = [](double room, double needed) { return needed > room ? room / needed : 1; };
        const double source = fit(frameLength, before + after);
        const double screen = fit(nodeLength, pixelsBefore + pixelsAfter);
        return {3, {0, pixelsBefore * screen, nodeLength - pixelsAfter * screen, nodeLength},
            {coordinateAt(0), coordinateAt(before * source), coordinateAt(frameLength - after * source),
                coordinateAt(frameLength)}};
    }
};

std::pair<Cuts, Cuts> cutsOf(const NodeState& state, const Picture& picture, Rect frame)
{
    const Axis across{frame.x, frame.width, picture.extent.x, picture.extent.width, state.size.width};
    const Axis down{frame.y, frame.height, picture.extent.y, picture.extent.height, state.size.height};
    if (picture.text)
        return {across.wholeTexture(), down.wholeTexture()};
    if (!state.grid)
        return {across.stretched(), down.stretched()};
    const auto& [source, pixels] = *state.grid;
    return {across.bordered(source.left, source.right, pixels.left, pixels.right),
        down.bordered(source.top, source.bottom, pixels.top, pixels.bottom)};
}

/// Leaves out what lies beyond `from` and `to` across the texture, where the frame is clear: each cut moves
/// to where the picture meets that place.
void clip(Cuts& cuts, double from, double to)
{
    const Cuts whole = cuts;
    for (size_t point = 0; point <= cuts.pieces; ++point) {
        const double coordinate = std::clamp(whole.coordinate[point], from, to);
        for (size_t piece = 0; piece < cuts.pieces; ++piece) {
            const double start = whole.coordinate[piece];
            const double end = whole.coordinate[piece + 1];
            if (end > start && coordinate >= start && coordinate <= end) {
                const double share = (coordinate - start) / (end - start);
                cuts.position[point] = std::lerp(whole.position[piece], whole.position[piece + 1], share);
                break;
            }
        }
        cuts.coordinate[point] = coordinate;
    }
}

bool isTexelForPixel(const Cuts& cuts, int textureSize)
{
    return cuts.pieces == 1 && std::abs(cuts.texelsPerPixel(textureSize) - 1) * cuts.length() < kSamePixel;
}

/// Moves the cuts onto the borders between the screen's pixels, where the picture is sharpest.
void snap(Cuts& cuts, double origin)
{
    const double length = cuts.length();
    for (double& position : cuts.position)
        position = std::floor(origin + position + 0.5) - origin;
    if (cuts.pieces == 1)
        cuts.position[1] = cuts.position[0] + std::round(length);
}

Sampling samplingOf(const Picture& picture, const Cuts& across, const Cuts& down, const Placement& placed)
{
    if (picture.filter == kFilterNearest)
        return Sampling::Nearest;
    const glm::dmat3& matrix = placed.transform;
    const double shrinkX =
        across.texelsPerPixel(picture.texture->width) / std::hypot(matrix[0].x, matrix[0].y);
    const double shrinkY =
        down.texelsPerPixel(picture.texture->height) / std::hypot(matrix[1].x, matrix[1].y);
    return std::min(shrinkX, shrinkY) >= kMipmapFromTexelsPerPixel ? Sampling::Mipmap : Sampling::Linear;
}

void addQuads(std::vector<Vertex>& vertices, const Cuts& across, const Cuts& down, const Placement& placed)
{
    const auto color = vertexColor(placed.color);
    const auto corner = [&](size_t column, size_t row) {
        const Point point = placed.toScreen({across.position[column], down.position[row]});
        return Vertex{static_cast<float>(point.x), static_cast<float>(point.y),
            static_cast<float>(across.coordinate[column]), static_cast<float>(down.coordinate[row]), color};
    };
    for (size_t row = 0; row < down.pieces; ++row) {
        for (size_t column = 0; column < across.pieces; ++column) {
            if (across.position[column] == across.position[column + 1]
                || down.position[row] == down.position[row + 1])
                continue;
            const Vertex topRight = corner(column + 1, row);
            const Vertex bottomLeft = corner(column, row + 1);
            vertices.insert(vertices.end(),
                {corner(column, row), topRight, bottomLeft, bottomLeft, topRight,
                    corner(column + 1, row + 1)});
        }
    }
}

/// Whether the picture, drawn this way, changes no pixel beyond its extent. There it shows the clear edge of
/// its texture, which leaves what lies under it as it is, unless a program makes colours of its own, a mask
/// counts the pixels, a smaller level of the texture blends the clear edge with what lies within, or the
/// blending loses some of what lies under it even where nothing is laid over it.
bool leavesAllBeyondExtent(const Picture& picture, const NodeState& state, Sampling sampling, MaskStep mask)
{
    const BlendFactor kept = state.blend.destination;
    return picture.clearBeyondExtent && !state.program && sampling != Sampling::Mipmap
        && mask == MaskStep::None
        && (kept == BlendFactor::One || kept == BlendFactor::OneMinusSrcAlpha
            || kept == BlendFactor::OneMinusSrcColor);
}

} // namespace

void DrawListBuilder::addImage(const NodeState& state, const Placement& placed)
{
    const auto image = state.images.find(placed.imageIndex);
    if (image == state.images.end() || !image->second.picture->texture)
        return;
    // An effect, or a rectangle of another drawing's choosing, may sample beyond a packed frame's ink.
    const Picture& stored = *image->second.picture;
    const Picture& picture = state.program || image->second.frame ? stored.sampledAnywhere() : stored;
    const Rect frame = image->second.frame.value_or(picture.frame);
    if (!(state.size.width > 0 && state.size.height > 0 && frame.width > 0 && frame.height > 0))
        return;

    auto [across, down] = cutsOf(state, picture, frame);
    // A single piece is clipped before it is placed on the screen's pixels, so that its texels meet them; the
    // cuts of a nine-grid are placed first, so that the picture stretches between them as the whole would.
    const auto clipToInk = [&] {
        const auto& ink = *picture.ink;
        const Rect& extent = picture.extent;
        clip(across, (ink.x - extent.x) / extent.width, (ink.x + ink.width - extent.x) / extent.width);
        clip(down, (ink.y - extent.y) / extent.height, (ink.y + ink.height - extent.y) / extent.height);
        return ink.width > 0 && ink.height > 0 && across.length() > 0 && down.length() > 0;
    };
    if (picture.ink && !state.grid && !clipToInk())
        return;
    const bool exact = placed.isOnlyMoved() && isTexelForPixel(across, picture.texture->width)
        && isTexelForPixel(down, picture.texture->height);
    if (exact || (placed.isOnlyMoved() && state.grid)) {
        snap(across, placed.transform[2].x);
        snap(down, placed.transform[2].y);
    }
    const Sampling sampling =
        exact && !state.program ? Sampling::Nearest : samplingOf(picture, across, down, placed);
    if (picture.ink && state.grid && !clipToInk())
        return;

    const Rect bounds =
        placed.boundsOf({across.position[0], down.position[0], across.length(), down.length()});
    // Such a picture touches only the pixels over its texture, and is drawn again only there when it changes.
    Placement touched = placed;
    if (leavesAllBeyondExtent(picture, state, sampling, m_maskStep)) {
        Cuts onTexture[] = {across, down};
        clip(onTexture[0], 0, 1);
        clip(onTexture[1], 0, 1);
        touched.clip = placed.clip.intersected(outerBox(placed.boundsOf({onTexture[0].position[0],
            onTexture[1].position[0], onTexture[0].length(), onTexture[1].length()})));
    }
    if (!outerBox(bounds).overlaps(touched.clip))
        return;
    if (m_texts && picture.text)
        m_texts->push_back({*picture.text, placed.boundsOf({0, 0, state.size.width, state.size.height})});

    DrawItem item = beginItem(state, placed);
    item.texture = picture.texture;
    item.state.sampling = sampling;
    item.texelForPixel = exact && sampling == Sampling::Nearest;
    if (placed.isUpright()) {
        constexpr double kShrink = 1 - kSamePixel;
        item.solid = outerBox({bounds.x + kShrink, bounds.y + kShrink, bounds.width - 2 * kShrink,
            bounds.height - 2 * kShrink});
    }
    addQuads(m_list.vertices, across, down, placed);
    endItem(std::move(item), state, touched);
}

} // namespace gamehall::platform
