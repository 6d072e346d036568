// Points, sizes, rectangles and colours. Each user says whether they count pixels or layout units.
#pragma once

namespace gamehall {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(double divisor) const { return {width / divisor, height / divisor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;
    constexpr Rect operator*(double factor) const
    {
        return {x * factor, y * factor, width * factor, height * factor};
    }
    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool contains(Point point) const
    {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
};

/// Distances from the four edges, such as the borders of a nine-grid picture.
struct Insets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    bool operator==(const Insets&) const = default;
    constexpr Insets operator*(double factor) const
    {
        return {left * factor, right * factor, top * factor, bottom * factor};
    }
};

/// Each channel runs from 0 to 255.
struct Color {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Color&) const = default;
};

} // namespace gamehall
