// The kinds of goods that the exchange and the red packets deal in.
#pragma once

#include "VeskEngine/core/ImageSource.h"

#include <optional>
#include <string>

namespace gamehall::PropInfo {

enum PropType : int { Diamond = 0, Gold = 1, DiamondNew = 2, PhoneTicket = 15 };

/// Both give nothing for a type that is not listed.
std::optional<std::string> PropNameMap(int type);
std::optional<ImageSource> PropIconMap(int type);

} // namespace gamehall::PropInfo
