// JSON as it arrives from a peer or a file. The readers here never throw: a value of the wrong type reads
// as absent, zero or empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace gamehall {

using Json = nlohmann::json;

/// The value that the text holds, or nothing (and why, in `error`) when it is malformed or nested too deeply.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

/// Compact JSON text with sorted keys. Bytes that are not UTF-8 are replaced.
std::string toJsonText(const Json& value);

/// The member `key` of an object; null when it is missing or `object` is something else.
const Json& field(const Json& object, std::string_view key);

/// A finite number, or a text that spells one.
std::optional<double> optnumber(const Json& value);
/// The whole number nearest to `number`, a half going up. Exact for every double, where adding a half first
/// is not: it lifts the double just below a half to 1, and a fraction beyond 2^52 to the next even number.
double roundHalfUp(double number);
/// As optnumber, rounded half up and clamped to the range of the result.
std::optional<int64_t> optint64(const Json& value);
std::optional<int> optint(const Json& value);
/// A text, or the digits of a number.
std::optional<std::string> optstring(const Json& value);

double checknumber(const Json& value);
int64_t checkint64(const Json& value);
int checkint(const Json& value);
std::string checkstring(const Json& value);
/// False for null and false, true for every other value, 0 included.
bool checkbool(const Json& value);
/// The value when it is an object or a list, else an empty object. Iterating the result gives its values.
const Json& checktable(const Json& value);

} // namespace gamehall
