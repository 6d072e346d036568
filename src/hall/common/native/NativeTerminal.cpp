#include "hall/common/native/NativeTerminal.h"

#include "Rivulon/scrj.h"
#include "VeskEngine/core/System.h"
#include "hall/common/native/NativeCMD.h"
#include "platform/Platform.h"
#include "platform/host/DeviceQueries.h"

namespace gamehall::NativeTerminal {
namespace {

bool isDesktop()
{
    return System::getPlatform() == kPlatformWin32;
}

/// Null when the answer is not JSON.
Json ask(std::string_view command, const Json& params = {})
{
    return parseJson(scrj::syncCallNative(command, params)).value_or(Json());
}

} // namespace

NetworkType getNetWorkType()
{
    if (isDesktop())
        return s_networktype_ethernet;
    const auto type = optint(field(ask(NativeCMD::kGetNetWorkTypeForScr), "network_type"));
    return static_cast<NetworkType>(type.value_or(s_networktype_none));
}

bool isNetWorkAvailable()
{
    return getNetWorkType() != s_networktype_none;
}

bool isWifi()
{
    return getNetWorkType() == s_networktype_wifi;
}

SDCardState getSDCardState()
{
    if (isDesktop())
        return s_sdcard_state_writable;
    return static_cast<SDCardState>(checkint(field(ask(NativeCMD::kGetSDCardStateForScr), "sdcard_state")));
}

bool isSDCardWritable()
{
    return getSDCardState() == s_sdcard_state_writable;
}

std::string getInternalSdcardPath()
{
    if (isDesktop())
        return System::getStorageTempPath() + "/";
    return checkstring(field(ask(NativeCMD::kGetInternalSdcardPathForScr), "internal_sdcard_path"));
}

std::optional<Json> getSystemTime(std::string_view format)
{
    Json time = isDesktop() ? platform::systemTime(platform::current(), {})
                            : ask(NativeCMD::kGetSystemTime, {{"format", format}});
    if (!time.is_object())
        return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(time));
}

} // namespace gamehall::NativeTerminal
