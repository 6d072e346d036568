#include "platform/render/FreeingThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace gamehall::platform {
namespace {

struct Freed {
    std::mutex mutex;
    std::vector<std::thread::id> by;
};

/// Notes which thread frees the value that it holds.
struct NoteFreeing {
    Freed* freed;
    void operator()(const int* value) const
    {
        const std::scoped_lock lock(freed->mutex);
        freed->by.push_back(std::this_thread::get_id());
        delete value;
    }
};

TEST(FreeingThread, FreesWhatItIsGivenOnAThreadOfItsOwnAndAllOfItBeforeItGoes)
{
    constexpr int kGiven = 200;
    Freed freed;
    {
        FreeingThread freeing;
        for (int value = 0; value < kGiven; ++value)
            freeing.free(std::unique_ptr<const int, NoteFreeing>(new int(value), NoteFreeing{&freed}));
    }
    ASSERT_EQ(freed.by.size(), size_t{kGiven});
    EXPECT_TRUE(
        std::ranges::none_of(freed.by, [](std::thread::id by) { return by == std::this_thread::get_id(); }));
}

} // namespace
} // namespace gamehall::platform
