#include "bake/Atlas.h"

#include "bake/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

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

Atlas::Atlas(const Sheet& sheet)
    : Atlas(sheet.frames)
{
    if (sheet.grid)
        placeOnGrid(sheet);
    for (const auto& [alias, name] : sheet.aliases) {
        if (!sheet.frames.contains(name))
            throw std::runtime_error("the alias " + alias + " names no frame " + name);
        m_aliases[alias] = name;
    }
    for (const std::string& name : sheet.hidden) {
        if (!sheet.frames.contains(name) && !sheet.aliases.contains(name))
            throw std::runtime_error("the hidden name " + name + " is no frame");
    }
    m_hidden = sheet.hidden;
}

void Atlas::placeOnGrid(const Sheet& sheet)
{
    const Grid& grid = *sheet.grid;
    std::vector<bool> taken;
    const auto take = [&taken](int cell) {
        if (cell < 0)
            throw std::runtime_error("a cell is counted from 0");
        if (std::ssize(taken) <= cell)
            taken.resize(cell + 1);
        if (taken[cell])
            throw std::runtime_error("two frames in cell " + std::to_string(cell));
        taken[cell] = true;
    };
    for (const auto& [name, cell] : sheet.cells) {
        if (!sheet.frames.contains(name))
            throw std::runtime_error("the cell of " + name + " holds no frame");
        take(cell);
    }
    std::ranges::sort(m_frames, {}, &Frame::name);
    int next = 0;
    m_width = 0;
    m_height = 0;
    for (Frame& frame : m_frames) {
        const auto fixed = sheet.cells.find(frame.name);
        int cell = 0;
        if (fixed != sheet.cells.end()) {
            cell = fixed->second;
        } else {
            while (next < std::ssize(taken) && taken[next])
                ++next;
            cell = next;
            take(cell);
        }
        frame.x = kGap + grid.pitchX * (cell % grid.columns);
        frame.y = kGap + grid.pitchY * (cell / grid.columns);
        if (frame.picture.width > grid.pitchX - kGap || frame.picture.height > grid.pitchY - kGap)
            throw std::runtime_error(frame.name + " is larger than a cell");
        m_width = std::max(m_width, frame.x + frame.picture.width + kGap);
        m_height = std::max(m_height, frame.y + frame.picture.height + kGap);
    }
}

std::string Atlas::table(const std::string& file) const
{
    auto table = nlohmann::json::object();
    for (const auto& [name, picture, x, y] : m_frames)
        table[name] = {
            {"file", file}, {"x", x}, {"y", y}, {"width", picture.width}, {"height", picture.height}};
    for (const auto& [alias, name] : m_aliases)
        table[alias] = table[name];
    for (const std::string& name : m_hidden)
        table.erase(name);
    return table.dump(1);
}

void Atlas::save(const Path& file, int scale, bool packed) const
{
    Canvas canvas(m_width, m_height, scale);
    for (const Frame& frame : m_frames)
        canvas.draw(frame.picture, frame.x, frame.y);
    if (!packed)
        return canvas.save(file);
    std::vector<Canvas::Rectangle> rectangles;
    for (const auto& [name, picture, x, y] : m_frames)
        rectangles.push_back({x, y, picture.width, picture.height});
    std::ranges::sort(rectangles);
    const auto [end, last] = std::ranges::unique(rectangles);
    rectangles.erase(end, last);
    canvas.savePacked(file, rectangles);
}

} // namespace gamehall::art
