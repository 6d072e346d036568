#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace gamehall {

/// A rate as a whole percentage, rounded half up: "13%". Without a total it is "0%".
inline std::string percentText(int64_t part, int64_t total)
{
    const double percent = total == 0 ? 0 : static_cast<double>(part) / static_cast<double>(total) * 100;
    return std::to_string(static_cast<int64_t>(std::floor(percent + 0.5))) + "%";
}

} // namespace gamehall
