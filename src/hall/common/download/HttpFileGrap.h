#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/Runtime.h"

#include <map>
#include <string>

namespace gamehall {

enum DownloadResult : int {
    kHttpGetUpdateResultError = -1,
    kHttpGetUpdateResultTimeout = 0,
    kHttpGetUpdateResultSuccess = 1,
};

/// Has the host download files, and tells each caller of the progress and the end.
class HttpFileGrap {
public:
    using OnEnd = Callback<void(DownloadResult result, const std::string& file, const std::string& url)>;
    using OnProgress = Callback<void(double percent, const std::string& file, const std::string& url)>;

    /// While a download into the same file runs, the host is asked again but only the first caller is told.
    void grapFile(const std::string& url, const std::string& file, int timeoutMs, OnEnd onEnd,
        OnProgress onProgress = {});
    /// An end that the host still reports reaches the caller. A later download of the file is a new one.
    void cancleGrapFile(const std::string& file);

    /// The host calls these when it has left the download's id and its result or progress in the records.
    void onResponse();
    void onResponsePeriod();

private:
    struct Download {
        std::string file;
        std::string url;
        OnEnd onEnd;
        OnProgress onProgress;
        bool cancelled = false;
    };
    using Downloads = std::map<int64_t, Download>;

    Downloads::iterator findRunning(const std::string& file);

    Downloads m_downloads;
    int64_t m_lastId = 0;
};

inline constinit Global<HttpFileGrap> g_HttpFileGrap;

} // namespace gamehall
