#pragma once

#include <algorithm>
#include <cstdint>

namespace gamehall::platform {

/// A rectangle of whole pixels; the right and bottom edges lie outside it.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Box&) const = default;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    int64_t area() const { return empty() ? 0 : int64_t{width()} * height(); }

    Box intersected(const Box& other) const
    {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
    }
    Box united(const Box& other) const
    {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
    }
    bool overlaps(const Box& other) const { return !intersected(other).empty(); }
    bool covers(const Box& other) const { return intersected(other) == other; }
};

} // namespace gamehall::platform
