#include "wire/Md5.h"

#include <cstdint>

#include <md5.h>

namespace gamehall {

std::string md5(std::string_view bytes)
{
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digest);
}

} // namespace gamehall
