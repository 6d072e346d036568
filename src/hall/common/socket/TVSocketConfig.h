#pragma once

#include "VeskEngine/core/Object.h"
#include "config/ServerList.h"
#include "hall/common/download/HttpFileGrap.h"

#include <optional>
#include <string>
#include <vector>

namespace gamehall {

/// The hall servers of the current environment, and which of them is in use. The list is the one that was
/// last fetched from the content server, or else the built-in one; a server named in the settings overrides
/// both.
class TVSocketConfig : public Object {
public:
    static constexpr std::string_view kDictName = "TVSocketConfig";

    /// Picks a server at random.
    TVSocketConfig();

    std::optional<ServerAddress> getIpPort() const;
    const std::vector<ServerAddress>& getIpPortList() const { return mCdnConfig.hall; }
    size_t getIpListCount() const { return mCdnConfig.hall.size(); }
    /// The place of the current server in the list, from 0.
    size_t getBestHostIndex() const { return mBestHostIndex; }
    void setBestHostIndex(size_t index) { mBestHostIndex = index; }

    /// Fetches a fresh list, without `force` only once in a run. One that names a usable server is adopted,
    /// saved and announced as `kSocketConfigChanged`.
    void requestConfig(bool force = false);
    /// Fetches from a new address.
    void setCdnUrl(const std::string& url);

private:
    void useList(ServerList list);
    void onDownloaded(DownloadResult result, const std::string& file, const std::string& url);

    ServerList mCdnConfig;
    std::string mCdnUrl;
    size_t mBestHostIndex = 0;
    bool mRequested = false;
    std::string m_lastRequestedUrl;
    std::string mDownloadFilePath;
};

} // namespace gamehall
