#pragma once

#include "VeskEngine/core/ImageSource.h"

#include <vector>

namespace gamehall {

/// The pictures "<stem>1.png" to "<stem><count>.png".
inline std::vector<ImageSource> numberedFrames(std::string_view stem, int count)
{
    std::vector<ImageSource> frames;
    for (int number = 1; number <= count; ++number)
        frames.emplace_back(std::string(stem) + std::to_string(number) + ".png");
    return frames;
}

} // namespace gamehall
