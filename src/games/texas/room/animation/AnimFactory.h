// Makers of animated values and properties that the caller owns. A value without a start or an end is null.
#pragma once

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/Prop.h"

#include <memory>
#include <optional>

namespace gamehall::AnimFactory {

/// `further` is the rest of what the class's constructor takes: the duration, its array, the delay.
template <std::derived_from<AnimBase> Anim, class Value>
inline constexpr auto createAnim =
    [](AnimMode mode, std::optional<Value> start, std::optional<Value> end, const auto&... further) {
        return start && end ? std::make_unique<Anim>(mode, *start, *end, further...) : nullptr;
    };

/// Takes what the class's constructor takes.
template <std::derived_from<PropBase> Prop>
inline constexpr auto createProp =
    [](const auto&... arguments) { return std::make_unique<Prop>(arguments...); };

inline constexpr auto createAnimDouble = createAnim<AnimDouble, double>;
inline constexpr auto createAnimInt = createAnim<AnimInt, int>;
inline constexpr auto createAnimIndex = createAnim<AnimIndex, int>;

inline constexpr auto createTranslate = createProp<PropTranslate>;
inline constexpr auto createRotate = createProp<PropRotate>;
inline constexpr auto createScale = createProp<PropScale>;
inline constexpr auto createPropColor = createProp<PropColor>;
inline constexpr auto createTransparency = createProp<PropTransparency>;
inline constexpr auto createPropClip = createProp<PropClip>;
inline constexpr auto createImageIndex = createProp<PropImageIndex>;
inline constexpr auto createTranslateSolid = createProp<PropTranslateSolid>;
inline constexpr auto createRotateSolid = createProp<PropRotateSolid>;
inline constexpr auto createScaleSolid = createProp<PropScaleSolid>;

} // namespace gamehall::AnimFactory
