#include "hall/login/LoginRequest.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/core/System.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/gameData/DataManager.h"
#include "platform/Platform.h"
#include "wire/Md5.h"

namespace gamehall {
namespace {

/// What the server takes for "not given".
constexpr std::string_view kUnset = "-1";
constexpr std::string_view kUnreadableGuid = "err-device-id-unreadable";

std::string deviceGuid(const DeviceInfo& device)
{
    const std::string testAccount = g_ProjectConfig->guidTest.value_or("");
    const std::string guid = testAccount.empty() ? System::getGuid() : md5(testAccount);
    return System::getPlatform() == kPlatformIOS || guid == kUnreadableGuid ? device.uuid : guid;
}

Json overlaid(Json fields, const Json& loginData)
{
    for (auto& [name, value] : fields.items()) {
        if (const Json& given = field(loginData, name); !given.is_null())
            value = given;
    }
    return fields;
}

Json extraParameters(const DeviceInfo& device)
{
    Json param = {{"timestamp", platform::current().clock().unixTime()}, {"update_site_realtime", 1}};
    for (const char* name : {"imei", "iccid", "safecode", "safecode_mac", "safecode_wlan", "safecode_guid",
             "factoryid", "platformId", "platformToken"})
        param[name] = kUnset;
    if (System::getPlatform() == kPlatformWin32)
        return param;
    param.update(
        {{"safecode", device.deviceID}, {"safecode_mac", device.mac}, {"safecode_guid", device.uuid}});
    if (device.wlan)
        param["safecode_wlan"] = *device.wlan;
    else
        param.erase("safecode_wlan");
    return param;
}

} // namespace

Json makeLoginRequest(const Json& loginData)
{
    const DeviceInfo& device = g_DataManager->getDeviceInfo();
    Json request = {{"action", PHPCMD::PHP_CORE_LOGIN.action}, {"api_ver", 2}, {"channel_id", -1},
        {"guid", deviceGuid(device)}, {"version", g_ProjectConfig->versionName}, {"sex", 1}, {"pwd", ""}};
    for (const char* name :
        {"channel_key", "login_type", "utype", "nick", "phone", "access_token", "verify_code", "verify_msg"})
        request[name] = kUnset;
    request.update(device.getLoginData());

    request = overlaid(std::move(request), loginData);
    request["uType"] = request["login_type"];
    request["param"] = overlaid(extraParameters(device), loginData);
    return request;
}

} // namespace gamehall
