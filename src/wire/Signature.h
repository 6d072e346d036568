// The signature of a web API request.
#pragma once

#include "wire/Json.h"

#include <string>

namespace gamehall::wire {

/// Every field as "key:value," in the order of the keys, nested ones in braces. Lists count from 1, and null
/// members are left out.
std::string signingText(const Json& fields);

/// The MD5 of the signing text. No key enters it: it guards against damage, not against forgery.
std::string signature(const Json& fields);

} // namespace gamehall::wire
