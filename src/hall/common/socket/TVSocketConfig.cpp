#include "hall/common/socket/TVSocketConfig.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/System.h"
#include "config/Endpoints.h"
#include "config/Settings.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/NativeTerminal.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace gamehall {
namespace {

constexpr int kDownloadTimeout = 15'000;

/// The usable servers of a list object; nothing when there is none.
std::optional<ServerList> readServerList(const Json& object)
{
    const Json& servers = field(object, "hall");
    if (!servers.is_array())
        return {};
    ServerList list{.cdn = checkstring(field(object, "cdn"))};
    for (const Json& server : servers) {
        ServerAddress address{checkstring(field(server, "ip")), checkint(field(server, "port"))};
        if (!address.ip.empty() && address.port > 0 && address.port <= std::numeric_limits<uint16_t>::max())
            list.hall.push_back(std::move(address));
    }
    return list.hall.empty() ? std::nullopt : std::optional(std::move(list));
}

std::optional<ServerList> loadSavedList()
{
    if (g_Settings->hallServer)
        return {};
    Dict record(TVSocketConfig::kDictName);
    record.load();
    return readServerList(parseJson(record.getString(g_ProjectConfig->verType)).value_or(Json()));
}

void saveList(const Json& object)
{
    Dict record(TVSocketConfig::kDictName);
    record.load();
    record.setString(g_ProjectConfig->verType, toJsonText(object));
    record.save();
}

/// Gives every "v=" of the address a new value, so that no cache on the way answers.
std::string withVersion(std::string url, int64_t version)
{
    constexpr std::string_view kName = "v=";
    for (size_t at = url.find(kName); at != std::string::npos; at = url.find(kName, at)) {
        at += kName.size();
        const auto value = url.begin() + static_cast<ptrdiff_t>(at);
        const auto end = std::find_if_not(value, url.end(), [](unsigned char c) { return std::isalnum(c); });
        if (end != value)
            url.replace(value, end, std::to_string(version));
    }
    return url;
}

platform::Path downloadFolder()
{
    const std::string internal =
        NativeTerminal::isSDCardWritable() ? "" : NativeTerminal::getInternalSdcardPath();
    return internal.empty() ? System::getStorageXmlPath() : internal;
}

} // namespace

TVSocketConfig::TVSocketConfig()
{
    std::optional<ServerList> list = loadSavedList();
    if (!list)
        list = DefaultServerConfig(g_ProjectConfig->verType);
    useList(list.value_or(ServerList()));
    mCdnUrl = mCdnConfig.cdn;
}

void TVSocketConfig::useList(ServerList list)
{
    mCdnConfig = std::move(list);
    mBestHostIndex = platform::current().random().between(0, static_cast<int>(getIpListCount()) - 1);
}

std::optional<ServerAddress> TVSocketConfig::getIpPort() const
{
    return mBestHostIndex < getIpListCount() ? std::optional(mCdnConfig.hall[mBestHostIndex]) : std::nullopt;
}

void TVSocketConfig::setCdnUrl(const std::string& url)
{
    if (url.empty() || url == mCdnUrl)
        return;
    mCdnUrl = url;
    requestConfig(true);
}

void TVSocketConfig::requestConfig(bool force)
{
    if ((mRequested && !force) || mCdnUrl.empty())
        return;
    g_HttpFileGrap->cancleGrapFile(mDownloadFilePath);

    const int64_t now = platform::current().clock().unixTime();
    const bool again = std::exchange(m_lastRequestedUrl, mCdnUrl) == mCdnUrl;
    mDownloadFilePath = downloadFolder() / fmt::format("TVSocketConfig.json.{}", now);
    g_HttpFileGrap->grapFile(again ? withVersion(mCdnUrl, now) : mCdnUrl, mDownloadFilePath, kDownloadTimeout,
        handler(this, &TVSocketConfig::onDownloaded));
}

void TVSocketConfig::onDownloaded(DownloadResult result, const std::string& file, const std::string& url)
{
    mRequested = true;
    const auto text = result == kHttpGetUpdateResultSuccess ? platform::readFile(file) : std::nullopt;
    if (!text)
        return logError("TVSocketConfig: {} could not be fetched", url);
    System::removeFile(file);

    Json object = parseJson(*text).value_or(Json());
    auto list = readServerList(object);
    if (!list)
        return logError("TVSocketConfig: {} names no usable server", url);
    object["cdn"] = list->cdn = url;
    useList(*list);
    saveList(object);
    events().dispatch(g_Event->kSocketConfigChanged, *list);
}

} // namespace gamehall
