#include "VeskEngine/core/LayoutNode.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall {
namespace {

/// In the order of their numbers.
constexpr std::array<std::string_view, 9> kAlignNames{
    "center", "top", "topRight", "right", "bottomRight", "bottom", "bottomLeft", "left", "topLeft"};

std::string labelOf(const Json& record, const std::string& fallback)
{
    const std::string name = checkstring(field(record, "name"));
    return name.empty() ? fallback : name;
}

} // namespace

LayoutNode::LayoutNode(const Json& record, std::string file)
    : m_record(&record)
    , m_file(std::move(file))
    , m_path(labelOf(record, "root"))
{
}

std::vector<LayoutNode> LayoutNode::children() const
{
    const Json& list = field(record(), "children");
    if (!list.is_null() && !list.is_array())
        fail("\"children\" is not a list");

    std::vector<LayoutNode> nodes;
    for (const Json& element : list) {
        LayoutNode& child = nodes.emplace_back(element, m_file);
        child.m_path = m_path + "/" + labelOf(element, fmt::format("#{}", nodes.size()));
        if (!element.is_object())
            child.fail("it is not a record");
    }
    return nodes;
}

std::optional<std::string> LayoutNode::text(std::string_view key) const
{
    const Json& value = field(record(), key);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        fail(fmt::format("\"{}\" is not a text", key));
    return value.get<std::string>();
}

double LayoutNode::toNumber(std::string_view key, const Json& value) const
{
    if (!value.is_number())
        fail(fmt::format("\"{}\" is not a number", key));
    return value.get<double>();
}

std::optional<double> LayoutNode::number(std::string_view key) const
{
    const Json& value = field(record(), key);
    return value.is_null() ? std::nullopt : std::optional(toNumber(key, value));
}

std::optional<int> LayoutNode::integer(std::string_view key) const
{
    return number(key) ? optint(field(record(), key)) : std::nullopt;
}

std::optional<Align> LayoutNode::align(std::string_view key) const
{
    const Json& value = field(record(), key);
    if (value.is_null())
        return std::nullopt;
    const auto index = value.is_number()
        ? checkint(value)
        : std::ranges::find(kAlignNames, checkstring(value)) - kAlignNames.begin();
    if (index < 0 || index >= std::ssize(kAlignNames))
        fail(fmt::format("\"{}\" is not an alignment", key));
    return static_cast<Align>(index);
}

bool LayoutNode::flag(std::string_view key) const
{
    const Json& value = field(record(), key);
    return value == 1 || value == true;
}

template <size_t Count>
std::array<std::optional<double>, Count> LayoutNode::numbers(
    std::string_view key, const std::array<std::string_view, Count>& separateKeys) const
{
    const Json& value = field(record(), key);
    if (value.is_array() && value.size() != Count)
        fail(fmt::format("\"{}\" is not a list of {} numbers", key, Count));

    std::array<std::optional<double>, Count> result;
    for (size_t i = 0; i < Count; ++i)
        result[i] =
            value.is_null() ? number(separateKeys[i]) : toNumber(key, value.is_array() ? value[i] : value);
    return result;
}

std::optional<Insets> LayoutNode::grid() const
{
    const auto [left, right, top, bottom] =
        numbers<4>("grid", {"gridLeft", "gridRight", "gridTop", "gridBottom"});
    if (!left || !right || !top || !bottom)
        return std::nullopt;
    return Insets{*left, *right, *top, *bottom};
}

std::optional<Insets> LayoutNode::fillRegion() const
{
    const auto [left, top, right, bottom] =
        numbers<4>("fillRegion", {"fillTopLeftX", "fillTopLeftY", "fillBottomRightX", "fillBottomRightY"});
    if (!left || !top || !right || !bottom)
        return std::nullopt;
    return Insets{*left, *right, *top, *bottom};
}

std::optional<Color> LayoutNode::color() const
{
    const auto [red, green, blue] = numbers<3>("color", {"colorRed", "colorGreen", "colorBlue"});
    if (!red && !green && !blue)
        return std::nullopt;
    const auto channel = [](std::optional<double> value) {
        return static_cast<int>(std::clamp(value.value_or(0), 0.0, 255.0));
    };
    return Color{channel(red), channel(green), channel(blue)};
}

void LayoutNode::fail(std::string_view fault) const
{
    throw LayoutError(fmt::format("{}: node {}: {}", m_file, m_path, fault));
}

} // namespace gamehall
