// The engine layer's own device, channel and language settings, for programs that bring none.
#pragma once

#include "VeskEngine/Compatible.h"

namespace gamehall::engineConfig {

enum DeviceType {
    kDeviceTypeIOS,
    kDeviceTypeIPHONE,
    kDeviceTypeIPAD,
    kDeviceTypePC,
    kDeviceTypeANDROID,
    kDeviceTypeWIN7,
};

inline constexpr int kChannel = 1;

struct LanguageConfig {
    static constexpr bool isZhHant = true;
};

inline ResConfig resConfig()
{
    return {.FormatFileMap = {{"bankrupt/img_chips.png", kRGBGray}}};
}

} // namespace gamehall::engineConfig
