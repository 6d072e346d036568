// The arithmetic that templates write between double braces.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace gamehall::art {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// The text of a parameter when the expression is only its name, else the number that it works out to.
/// Throws when it is malformed or uses a parameter that is not set.
std::string evaluate(std::string_view expression, const Parameters& parameters);

} // namespace gamehall::art
