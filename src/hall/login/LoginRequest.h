#pragma once

#include "wire/Json.h"

namespace gamehall {

/// The fields of the web API's core login. Members of `loginData` replace the fields of the same name, in the
/// request and in its "param"; its other members are not sent.
Json makeLoginRequest(const Json& loginData);

} // namespace gamehall
