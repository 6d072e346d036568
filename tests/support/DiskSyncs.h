#pragma once

#include <thread>

namespace gamehall {

/// While it lives, the test program's calls that wait for a file to reach the disk are noted by thread, and
/// can be held until the test lets them go, as a busy disk holds them.
class DiskSyncs {
public:
    DiskSyncs();
    DiskSyncs(const DiskSyncs&) = delete;
    DiskSyncs& operator=(const DiskSyncs&) = delete;
    /// Lets them go.
    ~DiskSyncs();

    /// From now on each waits until letGo().
    void hold();
    void letGo();

    int count() const;
    int onThread(std::thread::id thread) const;
    /// How many are held now.
    int held() const;
};

} // namespace gamehall
