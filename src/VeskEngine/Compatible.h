// Older names of the engine's constants, and the configuration that picks a picture's format and filter.
#pragma once

#include "VeskEngine/core/Constants.h"
#include "VeskEngine/core/Runtime.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

inline constexpr Align kTextAlignCenter = kAlignCenter;
inline constexpr Align kTextAlignTop = kAlignTop;
inline constexpr Align kTextAlignTopRight = kAlignTopRight;
inline constexpr Align kTextAlignRight = kAlignRight;
inline constexpr Align kTextAlignBottomRight = kAlignBottomRight;
inline constexpr Align kTextAlignBottom = kAlignBottom;
inline constexpr Align kTextAlignBottomLeft = kAlignBottomLeft;
inline constexpr Align kTextAlignLeft = kAlignLeft;
inline constexpr Align kTextAlignTopLeft = kAlignTopLeft;

inline constexpr std::string_view UI_RES_PATH = "ui/";
inline constexpr std::string_view RES_PATH;

struct ResConfig {
    /// Put before every picture's file name.
    std::string Path;
    ImageFilter Filter = kFilterLinear;
    /// By the whole file name; else by a text that occurs in it; else the default.
    std::map<std::string, ImageFormat> FormatFileMap;
    std::map<std::string, ImageFormat> FormatFolderMap;
    ImageFormat FormatDefault = kRGBA8888;
};

inline constinit Global<ResConfig> g_ResConfig;

/// Sets the desktop's text code page and installs the pickers that read g_ResConfig.
void loadCompatible();

} // namespace gamehall
