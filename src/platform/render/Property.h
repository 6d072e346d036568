#pragma once

#include "platform/render/Handle.h"
#include "platform/render/RenderConstants.h"

#include <array>
#include <memory>
#include <optional>

namespace gamehall::platform {

class AnimatedValue;
class Scene;

enum class PropertyKind { Translate, Rotate, Scale, Color, Transparency, Clip, ImageIndex };

/// Changes how a node is shown. Each channel is animated, fixed or left alone.
struct Property {
    static constexpr size_t kChannels = 4;

    Property(Scene& scene, PropId id, PropertyKind kind, Pivot pivot);
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    ~Property();

    /// `neutral` stands in for a channel that is left alone.
    double channel(size_t index, double neutral) const;

    Scene& scene;
    PropId id;
    PropertyKind kind;
    Pivot pivot;
    std::array<std::shared_ptr<const AnimatedValue>, kChannels> anims;
    std::array<std::optional<double>, kChannels> fixed;
};

} // namespace gamehall::platform
