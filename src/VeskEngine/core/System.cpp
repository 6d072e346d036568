#include "VeskEngine/core/System.h"

#include "VeskEngine/core/GameString.h"
#include "VeskEngine/core/ResText.h"
#include "VeskEngine/core/Runtime.h"
#include "platform/Platform.h"

#include <algorithm>

namespace gamehall {
namespace {

constexpr std::string_view kGetVersion = "GetVersion";
constexpr std::string_view kSystemInfo = "SystemInfo";
constexpr std::string_view kSysNetType = "netType";
constexpr std::string_view kSysImei = "imei";

struct Layout {
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scale;
};

constinit Global<Layout> s_layout;

platform::Record& record(std::string_view name)
{
    return platform::current().records()[name];
}

int64_t runFileOperation(std::string_view operation, std::string_view source)
{
    record("file_op").setString("src_file", source);
    return System::getInt(operation, -1);
}

} // namespace

int64_t System::getInt(std::string_view key, int64_t fallback)
{
    return platform::current().values().getInt(key, fallback);
}

std::optional<std::string> System::getString(std::string_view key)
{
    return platform::current().values().getString(key);
}

void System::setInt(std::string_view key, int64_t value)
{
    platform::current().values().setInt(key, value);
}

void System::setString(std::string_view key, std::string_view value)
{
    platform::current().values().setString(key, value);
}

int System::getScreenWidth()
{
    return platform::current().options().screenWidth;
}

int System::getScreenHeight()
{
    return platform::current().options().screenHeight;
}

void System::setLayoutWidth(double width)
{
    makeGlobal(s_layout).width = width;
}

void System::setLayoutHeight(double height)
{
    makeGlobal(s_layout).height = height;
}

double System::getLayoutWidth()
{
    return makeGlobal(s_layout).width.value_or(getScreenWidth());
}

double System::getLayoutHeight()
{
    return makeGlobal(s_layout).height.value_or(getScreenHeight());
}

double System::getLayoutScale()
{
    std::optional<double>& scale = makeGlobal(s_layout).scale;
    if (!scale)
        scale = std::min(getScreenWidth() / getLayoutWidth(), getScreenHeight() / getLayoutHeight());
    return *scale;
}

PlatformKind System::getPlatform()
{
    return platform::current().kind();
}

void System::setFrameRate(double fps)
{
    platform::current().values().setDouble("anim_interval", 1 / fps);
}

void System::setDrawImmediatelyAfterTouchdownEnable(bool on)
{
    setInt("draw_immediately_after_touchdown", on);
}

void System::setWin32TextCode(std::string_view code)
{
    GameString::setWin32Code(code);
}

void System::setDefaultFontNameAndSize(std::optional<std::string> fontName, std::optional<double> fontSize)
{
    ResText::setDefaultFontNameAndSize(std::move(fontName), fontSize);
}

void System::setDefaultTextColor(std::optional<Color> color)
{
    ResText::setDefaultColor(color);
}

void System::setDefaultTextAlign(std::optional<Align> align)
{
    ResText::setDefaultTextAlign(align);
}

void System::setImagePathPicker(ResImage::PathPicker picker)
{
    ResImage::setPathPicker(std::move(picker));
}

void System::setImageFormatPicker(ResImage::Picker<ImageFormat> picker)
{
    ResImage::setFormatPicker(std::move(picker));
}

void System::setImageFilterPicker(ResImage::Picker<ImageFilter> picker)
{
    ResImage::setFilterPicker(std::move(picker));
}

bool System::removeFile(std::string_view path)
{
    return runFileOperation("file_delete", path) == 0;
}

bool System::moveFile(std::string_view source, std::string_view destination)
{
    record("file_op").setString("dest_file", destination);
    return runFileOperation("file_copy", source) == 0;
}

int64_t System::getFileSize(std::string_view path)
{
    return runFileOperation("file_size", path);
}

std::string System::getVersionName()
{
    return record(kGetVersion).getString("versionName").value_or("");
}

int System::getVersionCode()
{
    return static_cast<int>(record(kGetVersion).getInt("versionCode"));
}

std::string System::getMobileType()
{
    return record(kSystemInfo).getString(kSysNetType).value_or("none");
}

std::string System::getPhoneImei()
{
    return record(kSystemInfo).getString(kSysImei).value_or("");
}

} // namespace gamehall
