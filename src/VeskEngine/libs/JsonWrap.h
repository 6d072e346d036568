// JSON text for records. A decode gives an object or a list, or nothing and the reason.
#pragma once

#include "wire/Json.h"

#include <memory>

namespace gamehall {

/// A place in a decoded record. Reading a key that is missing gives a node without a value, so a chain of
/// any length can be read.
class json_node {
public:
    json_node() = default;
    explicit json_node(Json record);

    json_node operator[](std::string_view key) const;
    /// Lists count from 1.
    json_node operator[](size_t position) const;
    /// Null unless the node is a text, a number or a boolean.
    Json get_value() const;

private:
    json_node child(const Json& value) const;

    std::shared_ptr<const Json> m_value;
};

inline constinit const json_node nil_node;

namespace json {

/// `errorString` is written only by a decode that fails.
std::optional<Json> decode(std::string_view text, std::string* errorString = nullptr);
/// For a field that should hold JSON text, and may hold anything.
std::optional<Json> decodeField(const Json& text, std::string* errorString = nullptr);
json_node decode_node(std::string_view text);

std::string encode(const Json& value);
/// An object with its keys in order, every list as an object by position and every other value as a text.
/// Empty for what is no record.
std::string sortEncode(const Json& record);
/// A text as it is, anything else as its JSON.
std::string printedForm(const Json& value);

} // namespace json
} // namespace gamehall
