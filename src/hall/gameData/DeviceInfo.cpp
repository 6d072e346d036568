#include "hall/gameData/DeviceInfo.h"

#include "Rivulon/dump.h"
#include "Rivulon/scrj.h"
#include "VeskEngine/core/System.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/gameData/FieldSync.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

/// The fields that always have a value, under the host's names.
void forEachField(auto& device, auto visit)
{
    visit("mac", device.mac);
    visit("machine_type", device.machine_type);
    visit("os", device.os);
    visit("resolution", device.resolution);
    visit("imsi", device.imsi);
    visit("operator", device.operator_);
    visit("net", device.net);
    visit("productName", device.productName);
    visit("projectName", device.projectName);
    visit("versionName", device.versionName);
    visit("versionCode", device.versionCode);
    visit("OSVersion", device.OSVersion);
    visit("sdkVersion", device.sdkVersion);
    visit("deviceID", device.deviceID);
    visit("deviceName", device.deviceName);
    visit("ipAddress", device.ipAddress);
    visit("phoneNum", device.phoneNum);
    visit("cpuType", device.cpuType);
    visit("uuid", device.uuid);
    visit("writeablePath", device.writeablePath);
    visit("hasSDcard", device.hasSDcard);
}

} // namespace

DeviceInfo::DeviceInfo()
    : resolution(fmt::format("{}*{}", System::getScreenWidth(), System::getScreenHeight()))
{
}

void DeviceInfo::syncNativeData()
{
    const Json record = parseJson(scrj::syncCallNative(NativeCMD::kGetDeviceInfo)).value_or(Json());
    syncData(record);
    syncField(record, "deviceName", machine_type);
    syncField(record, "deviceID", imsi);
    syncField(record, "OSVersion", os);
    syncField(record, "appID", appID);
    syncField(record, "wlan", wlan);
    dumpInfo();
}

void DeviceInfo::syncData(const Json& record)
{
    forEachField(*this, [&](std::string_view key, auto& value) { syncField(record, key, value); });
}

Json DeviceInfo::getLoginData() const
{
    return {{"machine_type", machine_type}, {"mac", mac}, {"resolution", resolution}, {"os", os},
        {"imsi", imsi}, {"operator", operator_}, {"net", net}};
}

DeviceInfo::WritablePath DeviceInfo::getWirteablePath() const
{
    if (System::getPlatform() != kPlatformWin32)
        return {writeablePath, hasSDcard};
    const std::string folder = System::getStorageUserPath();
    return {folder.substr(0, folder.find_last_not_of("/\\") + 1) + "/"};
}

void DeviceInfo::dumpInfo() const
{
    Json record;
    forEachField(*this, [&](const char* key, const auto& value) { record[key] = value; });
    dump(record, "DeviceInfo");
}

} // namespace gamehall
