#pragma once

#include <string>
#include <string_view>

namespace gamehall {

/// The MD5 digest of the bytes as 32 lower-case hexadecimal digits, as the web API's signature needs it.
std::string md5(std::string_view bytes);

} // namespace gamehall
