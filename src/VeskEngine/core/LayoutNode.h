#pragma once

#include "VeskEngine/core/Constants.h"
#include "wire/Json.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gamehall {

/// A fault in a layout. The message names the file and the node.
struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads the fields of one node of a layout (see docs/layouts.md). A field of the wrong kind throws a
/// LayoutError. It refers to the record, which has to outlive it.
class LayoutNode {
public:
    LayoutNode(const Json& record, std::string file);

    const Json& record() const { return *m_record; }
    std::vector<LayoutNode> children() const;

    std::optional<std::string> text(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<int> integer(std::string_view key) const;
    std::optional<Align> align(std::string_view key) const;
    /// True for 1 and true.
    bool flag(std::string_view key) const;

    std::optional<Insets> grid() const;
    std::optional<Insets> fillRegion() const;
    std::optional<Color> color() const;

    [[noreturn]] void fail(std::string_view fault) const;

private:
    /// The numbers of `key`, which is a list or one number for all, or else those of the separate keys.
    template <size_t Count>
    std::array<std::optional<double>, Count> numbers(
        std::string_view key, const std::array<std::string_view, Count>& separateKeys) const;
    double toNumber(std::string_view key, const Json& value) const;

    const Json* m_record;
    std::string m_file;
    /// The names from the root down to this node; a position stands in for a missing one.
    std::string m_path;
};

} // namespace gamehall
