#include "VeskEngine/Compatible.h"

#include "VeskEngine/core/System.h"

namespace gamehall {
namespace {

std::optional<std::string> pathPicker()
{
    return g_ResConfig ? g_ResConfig->Path : "";
}

std::optional<ImageFilter> filterPicker()
{
    return g_ResConfig ? g_ResConfig->Filter : kFilterLinear;
}

std::optional<ImageFormat> formatPicker(const std::string&, const std::string& fileName)
{
    if (!g_ResConfig)
        return std::nullopt;
    const ResConfig& config = *g_ResConfig;
    if (const auto found = config.FormatFileMap.find(fileName); found != config.FormatFileMap.end())
        return found->second;
    for (const auto& [folder, format] : config.FormatFolderMap) {
        if (fileName.find(folder) != std::string::npos)
            return format;
    }
    return config.FormatDefault;
}

} // namespace

void loadCompatible()
{
    System::setWin32TextCode("gbk");
    makeGlobal(g_ResConfig);
    System::setImageFormatPicker(formatPicker);
    System::setImageFilterPicker(filterPicker);
    System::setImagePathPicker(pathPicker);
}

} // namespace gamehall
