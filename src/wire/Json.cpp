#include "wire/Json.h"

#include "wire/ParseNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace gamehall {
namespace {

// Copying and printing a value recurse, so a peer must not choose the depth.
constexpr int kMaxDepth = 64;

/// Counted here and not in a callback of the parser, with which a long list of objects takes quadratic time.
bool isNestedTooDeeply(std::string_view text)
{
    int64_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char character = text[i];
        if (character == '"')
            inString = !inString;
        else if (inString)
            i += character == '\\';
        else
            depth += (character == '[' || character == '{') - (character == ']' || character == '}');
    }
    return depth > kMaxDepth;
}

} // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error)
{
    try {
        if (isNestedTooDeeply(text))
            throw std::length_error("JSON is nested too deeply");
        return std::optional<Json>(std::in_place, Json::parse(text));
    } catch (const std::exception& failure) {
        if (error)
            *error = failure.what();
        return std::nullopt;
    }
}

std::string toJsonText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json& field(const Json& object, std::string_view key)
{
    static const Json null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

std::optional<double> optnumber(const Json& value)
{
    std::optional<double> number;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = parseNumber<double>(value.get_ref<const std::string&>());
    return number && std::isfinite(*number) ? number : std::nullopt;
}

double roundHalfUp(double number)
{
    // A double less its floor is exact wherever that fraction lies near a half.
    const double below = std::floor(number);
    return number - below >= 0.5 ? below + 1 : below;
}

std::optional<int64_t> optint64(const Json& value)
{
    using Limits = std::numeric_limits<int64_t>;
    // Whole numbers bypass double, which cannot hold every amount of coins.
    if (value.is_number_unsigned())
        return static_cast<int64_t>(std::min<uint64_t>(value.get<uint64_t>(), Limits::max()));
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_string()) {
        if (const auto whole = parseNumber<int64_t>(value.get_ref<const std::string&>()))
            return whole;
    }

    const auto number = optnumber(value);
    if (!number)
        return std::nullopt;
    const double rounded = roundHalfUp(*number);
    if (std::abs(rounded) >= 0x1p63)
        return rounded < 0 ? Limits::min() : Limits::max();
    return static_cast<int64_t>(rounded);
}

std::optional<int> optint(const Json& value)
{
    using Limits = std::numeric_limits<int>;
    const auto whole = optint64(value);
    if (!whole)
        return std::nullopt;
    return static_cast<int>(std::clamp<int64_t>(*whole, Limits::min(), Limits::max()));
}

std::optional<std::string> optstring(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_float())
        return fmt::format("{:.14g}", value.get<double>());
    if (value.is_number())
        return value.dump();
    return std::nullopt;
}

double checknumber(const Json& value)
{
    return optnumber(value).value_or(0);
}

int64_t checkint64(const Json& value)
{
    return optint64(value).value_or(0);
}

int checkint(const Json& value)
{
    return optint(value).value_or(0);
}

std::string checkstring(const Json& value)
{
    return optstring(value).value_or("");
}

bool checkbool(const Json& value)
{
    return value.is_boolean() ? value.get<bool>() : !value.is_null();
}

const Json& checktable(const Json& value)
{
    static const Json empty = Json::object();
    return value.is_structured() ? value : empty;
}

} // namespace gamehall
