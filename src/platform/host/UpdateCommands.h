#pragma once

#include "platform/host/HostChannel.h"
#include "platform/storage/FileIo.h"

#include <deque>
#include <functional>
#include <stop_token>

namespace gamehall::platform {

/// The host's commands for updates. Archives and unpack folders must lie below the user folder, and a copy
/// goes into the update folder, where assets are looked for first; every other path is refused. The file work
/// runs off the main thread, one task after the other, unless the caller waits for the answer.
class UpdateCommands {
public:
    explicit UpdateCommands(Platform& platform);

    /// Each returns the answer for a caller that waits for one, or null.
    Json patchUpdateDir(const HostRequest& request);
    Json getInternalUpdatePath(const HostRequest& request);
    Json unZipFileForUpdate(const HostRequest& request);
    Json copyFolder(const HostRequest& request);
    Json deleteFolder(const HostRequest& request);
    Json verifyMD5(const HostRequest& request);
    /// Packages are for the Android host to merge and install: these two report failure.
    Json mergeNewApk(const HostRequest& request);
    Json patchApkInstall(const HostRequest& request);

    /// For the end of a run, whose jobs have been cancelled.
    void forgetAll() { m_tasks.clear(); }

private:
    struct Task {
        std::function<int(const std::stop_token&)> work;
        std::function<void(int result)> report;
    };

    Json submit(const HostRequest& request, Task task);
    void startFirstTask();
    Json failPackageStep(std::string entry);
    std::optional<Path> downloadPath(const std::string& path) const;
    std::optional<Path> installPath(const std::string& path) const;

    Platform& m_platform;
    /// The first one is running.
    std::deque<Task> m_tasks;
};

} // namespace gamehall::platform
