#include "platform/host/DeviceQueries.h"

#include "platform/Platform.h"

#include <array>
#include <memory>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace gamehall::platform {
namespace {

enum NetworkType { kNoNetwork = -1, kUnknownNetwork = 0, kWifi = 1, kEthernet = 5 };
enum StorageState { kStorageUnknown = 0, kStorageWritable = 1, kStorageReadOnly = 2 };

struct Network {
    NetworkType type = kNoNetwork;
    std::string ipAddress;
    std::string mac;
};

std::string addressText(const sockaddr& address)
{
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text.data(), text.size());
    return text.data();
}

/// The first interface that is up and has an IPv4 address. Any other that is up is a network of unknown kind.
Network findNetwork()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {.type = kUnknownNetwork};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(list, &freeifaddrs);

    Network network;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_RUNNING))
            continue;
        network.type = kUnknownNetwork;
        if (entry->ifa_flags & IFF_LOOPBACK || entry->ifa_addr->sa_family != AF_INET)
            continue;
        const Path device = Path("/sys/class/net") / entry->ifa_name;
        const std::string mac = readFile(device / "address").value_or("");
        std::error_code error;
        return {.type = std::filesystem::exists(device / "wireless", error) ? kWifi : kEthernet,
            .ipAddress = addressText(*entry->ifa_addr),
            .mac = mac.substr(0, mac.find('\n'))};
    }
    return network;
}

StorageState stateOf(const Path& folder)
{
    if (access(folder.c_str(), W_OK) == 0)
        return kStorageWritable;
    return access(folder.c_str(), R_OK) == 0 ? kStorageReadOnly : kStorageUnknown;
}

std::string privateFolder(Platform& platform)
{
    return platform.files().folder(Storage::User).string() + "/";
}

} // namespace

Json deviceInfo(Platform& platform)
{
    utsname system{};
    uname(&system);
    const Network network = findNetwork();
    return {
        {"deviceID", platform.deviceId()},
        {"uuid", platform.deviceId()},
        {"deviceName", fmt::format("{} {}", system.sysname, system.machine)},
        {"OSVersion", fmt::format("{} {}", system.sysname, system.release)},
        {"cpuType", std::string(system.machine)},
        {"productName", "gamehall"},
        {"projectName", "Game Hall"},
        {"versionName", GAMEHALL_VERSION},
        {"versionCode", GAMEHALL_VERSION_CODE},
        {"mac", network.mac},
        {"ipAddress", network.ipAddress},
        // The login request knows no wired network.
        {"net", network.type == kNoNetwork ? kNoNetwork : kWifi},
        {"writeablePath", privateFolder(platform)},
        {"hasSDcard", stateOf(platform.files().dataFolder()) == kStorageWritable},
    };
}

Json networkType(Platform&)
{
    return {{"network_type", findNetwork().type}};
}

Json storageState(Platform& platform)
{
    return {{"sdcard_state", stateOf(platform.files().dataFolder())}};
}

Json internalStoragePath(Platform& platform)
{
    return {{"internal_sdcard_path", privateFolder(platform)}};
}

Json storageInfo(Platform& platform)
{
    std::error_code error;
    const auto space = std::filesystem::space(platform.files().dataFolder(), error);
    return error ? Json() : Json{{"total", space.capacity}, {"available", space.available}};
}

Json systemTime(Platform& platform, const std::string& format)
{
    constexpr int kFirstYear = 1900;
    const std::tm now = platform.clock().localTime();
    Json answer = {{"year", now.tm_year + kFirstYear}, {"month", now.tm_mon + 1}, {"day", now.tm_mday},
        {"hour", now.tm_hour}, {"min", now.tm_min}, {"sec", now.tm_sec}, {"wday", now.tm_wday + 1},
        {"yday", now.tm_yday + 1}, {"isdst", now.tm_isdst > 0}};
    if (!format.empty())
        answer["text"] = platform.clock().formatLocalTime(format.c_str());
    return answer;
}

} // namespace gamehall::platform
