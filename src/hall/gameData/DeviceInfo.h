#pragma once

#include "wire/Json.h"

#include <optional>
#include <string>

namespace gamehall {

/// What the host says about the device and about its own build.
struct DeviceInfo {
    struct WritablePath {
        std::string path;
        bool hasSDcard = false;
    };

    DeviceInfo();

    /// Asks the host. Whatever it leaves out keeps its value.
    void syncNativeData();
    /// Takes the members of the record that name a field.
    void syncData(const Json& record);
    /// The device's share of the login request.
    Json getLoginData() const;
    /// The folder for downloads, which ends in "/" on the desktop.
    WritablePath getWirteablePath() const;
    void dumpInfo() const;

    std::string mac;
    std::string machine_type;
    std::string os;
    std::string resolution;
    std::string imsi;
    /// The network operator's code. The host and the server call it "operator".
    std::string operator_;
    /// -1 offline, 1 Wi-Fi, 2 to 4 the mobile network's generation.
    int net = 1;
    std::string productName;
    std::string projectName;
    std::string versionName;
    std::string versionCode;
    std::string OSVersion;
    std::string sdkVersion;
    std::string deviceID;
    std::string deviceName;
    std::string ipAddress;
    std::string phoneNum;
    std::string cpuType;
    std::string uuid;
    std::string writeablePath;
    bool hasSDcard = false;
    /// The channel id, which overrides that of the build.
    std::optional<int> appID;
    std::optional<std::string> wlan;
};

} // namespace gamehall
