#include "platform/render/Placement.h"

#include "platform/render/Property.h"
#include "platform/render/SceneNode.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace gamehall::platform {
namespace {

constexpr double kFarAway = 1 << 24;
constexpr double kFullChannel = 255;

int toPixel(double value)
{
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kFarAway, kFarAway));
}

glm::dmat3 affine(double a, double b, double c, double d, Point move)
{
    return {a, b, 0, c, d, 0, move.x, move.y, 1};
}

Point centreOf(Pivot pivot, Size size)
{
    if (pivot.center == kCenterDrawing)
        return {size.width / 2, size.height / 2};
    return pivot.center == kCenterXY ? Point{pivot.x, pivot.y} : Point{};
}

glm::dmat3 about(Point centre, double a, double b, double c, double d)
{
    return affine(a, b, c, d, centre - Point{a * centre.x + c * centre.y, b * centre.x + d * centre.y});
}

/// What the properties of one node add up to.
struct Effects {
    void add(const Property& property, Size size);

    Point move;
    std::optional<glm::dmat3> shape;
    glm::dvec4 color{1};
    std::optional<Rect> clip;
    std::optional<int> imageIndex;

private:
    void reshape(const glm::dmat3& step) { shape = shape ? step * *shape : step; }
};

void Effects::add(const Property& property, Size size)
{
    switch (property.kind) {
    case PropertyKind::Translate:
        move = move + Point{property.channel(0, 0), property.channel(1, 0)};
        break;
    case PropertyKind::Rotate: {
        const double angle = glm::radians(std::fmod(property.channel(0, 0), 360));
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        reshape(about(centreOf(property.pivot, size), cosine, sine, -sine, cosine));
        break;
    }
    case PropertyKind::Scale:
        reshape(about(centreOf(property.pivot, size), property.channel(0, 1), 0, 0, property.channel(1, 1)));
        break;
    case PropertyKind::Color:
        color *= glm::dvec4(property.channel(0, 1), property.channel(1, 1), property.channel(2, 1), 1);
        break;
    case PropertyKind::Transparency:
        color.a *= std::max(property.channel(0, 1), 0.0);
        break;
    case PropertyKind::Clip:
        clip = Rect{property.channel(0, 0), property.channel(1, 0), property.channel(2, size.width),
            property.channel(3, size.height)};
        break;
    case PropertyKind::ImageIndex:
        imageIndex = toPixel(property.channel(0, 0));
        break;
    }
}

glm::dmat3 transformOf(const NodeState& state, const Effects& effects, glm::dmat3 parent)
{
    if (state.forcedMatrix) {
        const auto [a, b, c, d, x, y] = *state.forcedMatrix;
        return parent * affine(a, b, c, d, {x, y});
    }
    const Point move = state.position + effects.move;
    parent[2] += parent[0] * move.x + parent[1] * move.y;
    return effects.shape ? parent * *effects.shape : parent;
}

} // namespace

Placement Placement::screen(Size size)
{
    return {.clip = outerBox({0, 0, size.width, size.height})};
}

Placement Placement::of(const SceneNode& node, const Placement& screen)
{
    return (node.parent() ? of(*node.parent(), screen) : screen).child(node);
}

Placement Placement::child(const SceneNode& node) const
{
    const NodeState& state = node.state();
    Effects effects;
    for (const auto& [sequence, slot] : state.properties) {
        if (const auto property = slot.lock())
            effects.add(*property, state.size);
    }

    const glm::dvec4 own(state.color.r / kFullChannel, state.color.g / kFullChannel,
        state.color.b / kFullChannel, state.alpha);
    Placement placed{
        .transform = transformOf(state, effects, state.screenRelative ? glm::dmat3(1) : transform),
        .color = color * glm::clamp(own * effects.color, 0.0, 1.0),
        .clip = clip,
        .imageIndex = effects.imageIndex.value_or(state.imageIndex),
    };
    for (const std::optional<Rect>& rect : {state.clip, effects.clip}) {
        if (rect) {
            const bool open = rect->width > 0 && rect->height > 0;
            placed.clip = open ? placed.clip.intersected(innerBox(placed.boundsOf(*rect))) : Box{};
        }
    }
    return placed;
}

Point Placement::toScreen(Point local) const
{
    return {transform[0].x * local.x + transform[1].x * local.y + transform[2].x,
        transform[0].y * local.x + transform[1].y * local.y + transform[2].y};
}

Point Placement::toLocal(Point onScreen) const
{
    const glm::dvec3 local = glm::inverse(transform) * glm::dvec3(onScreen.x, onScreen.y, 1);
    return {local.x, local.y};
}

Rect Placement::boundsOf(Rect local) const
{
    const Point centre = toScreen({local.x + local.width / 2, local.y + local.height / 2});
    const double width = std::abs(transform[0].x * local.width) + std::abs(transform[1].x * local.height);
    const double height = std::abs(transform[0].y * local.width) + std::abs(transform[1].y * local.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Box innerBox(Rect rect)
{
    return {toPixel(std::round(rect.x)), toPixel(std::round(rect.y)), toPixel(std::round(rect.right())),
        toPixel(std::round(rect.bottom()))};
}

Box outerBox(Rect rect)
{
    return {toPixel(std::floor(rect.x)), toPixel(std::floor(rect.y)), toPixel(std::ceil(rect.right())),
        toPixel(std::ceil(rect.bottom()))};
}

} // namespace gamehall::platform
