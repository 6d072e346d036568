#pragma once

#include "VeskEngine/core/Callback.h"

#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

/// Has the host upload the dump that a crash left behind. The dump is deleted once it has arrived.
class UploadDumpFile : public Object {
public:
    static constexpr int dAppId = 3333;
    static constexpr int dTimeOut = 5000;
    /// The system value that holds the dump's path.
    static constexpr std::string_view dDumpPath = "dump";

    struct Options {
        std::optional<int> appId = dAppId;
        /// The crash-report server, such as "http://host:port".
        std::string server;
        /// "report3.php" on `server` when absent.
        std::optional<std::string> url;
        int timeout = dTimeOut;
        /// The engine's own dump when absent.
        std::optional<std::string> filePath;
    };

    explicit UploadDumpFile(const Options& options);

    /// Does nothing without Wi-Fi, on the desktop, or when there is no dump.
    void execute(bool isWifi);
    void setEvent(Callback<void(UploadDumpFile&)> callback) { m_eventCallback = std::move(callback); }

    /// One of DumpUploadNS::Result; absent until the host has answered.
    std::optional<int> getResponseCode() const { return m_responseCode; }
    int getTimeout() const { return m_timeout; }
    void setTimeout(int milliseconds) { m_timeout = milliseconds; }
    const std::string& getFilePath() const { return m_filePath; }
    void setFilePath(std::string path) { m_filePath = std::move(path); }
    const std::string& getUrl() const { return m_requestUrl; }
    void setUrl(std::string url) { m_requestUrl = std::move(url); }
    std::optional<int> getAppId() const { return m_appId; }
    void setAppId(std::optional<int> appId) { m_appId = appId; }

protected:
    void dtor() override;

private:
    friend void event_uploadDumpFile_response();

    void onResponse();

    int m_requestID = 0;
    std::optional<int> m_appId;
    std::string m_requestUrl;
    std::string m_filePath;
    int m_timeout;
    std::optional<int> m_responseCode;
    Callback<void(UploadDumpFile&)> m_eventCallback;
};

/// The entry that the host calls when an upload has ended.
void event_uploadDumpFile_response();

} // namespace gamehall
