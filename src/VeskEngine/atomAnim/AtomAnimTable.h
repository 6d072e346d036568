// The text form of an atom-animation table (see docs/animation.md), which is only ever parsed.
//
// In memory a table is a layout: the list items of a record are its "children". The value of a named field
// that has no named fields itself, such as a node's frames, is a plain list.
#pragma once

#include "wire/Json.h"

namespace gamehall {

struct AtomAnimTable {
    /// Records nested deeper than this are refused.
    static constexpr int kDeepestNesting = 100;

    /// Nothing, and why in `error`, unless the text is one name, "=" and a record.
    static std::optional<AtomAnimTable> parse(std::string_view text, std::string& error);
    std::string toText() const;

    std::string name;
    Json root;
};

/// `indent` is that of the record's closing brace.
std::string table2String(const Json& record, const std::string& indent = {});

} // namespace gamehall
