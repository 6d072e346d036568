#include "support/DiskSyncs.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>

#include <sys/syscall.h>
#include <unistd.h>

namespace gamehall {
namespace {

struct Syncs {
    std::mutex mutex;
    std::condition_variable changed;
    bool noting = false;
    bool holding = false;
    int held = 0;
    std::map<std::thread::id, int> byThread;
};

Syncs& syncs()
{
    static Syncs all;
    return all;
}

} // namespace

DiskSyncs::DiskSyncs()
{
    const std::scoped_lock lock(syncs().mutex);
    if (std::exchange(syncs().noting, true))
        throw std::logic_error("a second DiskSyncs while there is one");
    syncs().byThread.clear();
}

DiskSyncs::~DiskSyncs()
{
    letGo();
    const std::scoped_lock lock(syncs().mutex);
    syncs().noting = false;
}

void DiskSyncs::hold()
{
    const std::scoped_lock lock(syncs().mutex);
    syncs().holding = true;
}

void DiskSyncs::letGo()
{
    {
        const std::scoped_lock lock(syncs().mutex);
        syncs().holding = false;
    }
    syncs().changed.notify_all();
}

int DiskSyncs::count() const
{
    const std::scoped_lock lock(syncs().mutex);
    int count = 0;
    for (const auto& [thread, made] : syncs().byThread)
        count += made;
    return count;
}

int DiskSyncs::onThread(std::thread::id thread) const
{
    const std::scoped_lock lock(syncs().mutex);
    const auto found = syncs().byThread.find(thread);
    return found == syncs().byThread.end() ? 0 : found->second;
}

int DiskSyncs::held() const
{
    const std::scoped_lock lock(syncs().mutex);
    return syncs().held;
}

} // namespace gamehall

// Takes the place of the C library's for the whole test program: the program's own code calls it.
extern "C" int fdatasync(int descriptor)
{
    using gamehall::syncs;
    {
        std::unique_lock lock(syncs().mutex);
        if (syncs().noting) {
            ++syncs().byThread[std::this_thread::get_id()];
            ++syncs().held;
            syncs().changed.wait(lock, [] { return !syncs().holding; });
            --syncs().held;
        }
    }
    return static_cast<int>(syscall(SYS_fdatasync, descriptor));
}
