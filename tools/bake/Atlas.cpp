#include "bake/Atlas.h"

#include "bake/Canvas.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace gamehall::art {
namespace {

constexpr int kGap = 2;

/// The row length that makes the atlas about square.
int rowLength(const std::vector<Atlas::Frame>& frames)
{
    double area = 0;
    int widest = 0;
    for (const Atlas::Frame& frame : frames) {
        area += (frame.picture.width + kGap) * (frame.picture.height + kGap);
        widest = std::max(widest, frame.picture.width);
    }
    return static_cast<int>(std::sqrt(area)) + widest / 2;
}

} // namespace

Atlas::Atlas(const Pictures& pictures)
{
    for (const auto& [name, picture] : pictures)
        m_frames.push_back({name, picture});
    std::ranges::stable_sort(
        m_frames, std::greater(), [](const Frame& frame) { return frame.picture.height; });

    const int limit = rowLength(m_frames);
    int x = kGap;
    int y = kGap;
    for (Frame& frame : m_frames) {
        if (x > kGap && x + frame.picture.width > limit) {
            x = kGap;
            y = m_height;
        }
        frame.x = x;
        frame.y = y;
        x += frame.picture.width + kGap;
        m_width = std::max(m_width, x);
        m_height = std::max(m_height, y + frame.picture.height + kGap);
    }
}

std::string Atlas::table(const std::string& file) const
{
    auto table = nlohmann::json::object();
    for (const auto& [name, picture, x, y] : m_frames)
        table[name] = {
            {"file", file}, {"x", x}, {"y", y}, {"width", picture.width}, {"height", picture.height}};
    return table.dump(1);
}

void Atlas::save(const Path& file, int scale) const
{
    Canvas canvas(m_width, m_height, scale);
    for (const Frame& frame : m_frames)
        canvas.draw(frame.picture, frame.x, frame.y);
    canvas.save(file);
}

} // namespace gamehall::art
