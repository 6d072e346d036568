#pragma once

#include "VeskEngine/core/DrawingImage.h"

namespace gamehall::BtnClickAnim {

/// The press of a button of the disc: a flash of its pressed picture, and only then the press takes effect.
inline void play(
    DrawingImage& button, ImageSource normalImage, ImageSource pressedImage, Callback<void()> onComplete)
{
    constexpr double kFlashTime = 50;
    button.playAnimation({.frames = {std::move(pressedImage), std::move(normalImage)},
        .time = kFlashTime,
        .onComplete = std::move(onComplete)});
}

} // namespace gamehall::BtnClickAnim
