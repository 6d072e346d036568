#pragma once

#include "platform/Workers.h"
#include "platform/host/HostChannel.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace gamehall::platform {

/// The host's downloads of pictures and files. They write only inside the data folder, and a file appears
/// only when it is complete, and a picture only when it is one; a picture's download fails once it is longer
/// than any picture that is decoded. Asking again for what is under way starts nothing: the one report
/// answers both.
class Downloads {
public:
    explicit Downloads(Platform& platform);

    /// {"url", "savePath"}
    void getImage(const HostRequest& request);
    /// {"id", "url", "saveas", "timeout", "event", "timerPeriod"}
    void getFile(const HostRequest& request);
    /// {"id"}. A cancelled download reports nothing more.
    void cancelFile(const HostRequest& request);

    /// For the end of a run, which has cancelled the jobs.
    void forgetAll();

private:
    struct FileDownload {
        Workers::JobId job{};
        std::string event;
        int64_t period = 0;
        int64_t nextProgress = 0;
    };

    void finishImage(const std::string& url, const std::string& savePath, bool succeeded);
    void reportProgress(int64_t id, int64_t received, int64_t total);
    void finishFile(int64_t id, int result);

    Platform& m_platform;
    std::set<std::string> m_images;
    std::map<int64_t, FileDownload> m_files;
};

} // namespace gamehall::platform
