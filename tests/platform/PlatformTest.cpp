#include "platform/Platform.h"
#include "support/TempFolder.h"

#include <SDL.h>

#include <filesystem>

#include <gtest/gtest.h>

namespace gamehall::platform {
namespace {

int threadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<int>(std::distance(begin(tasks), end(tasks)));
}

/// Under X11 the video system reads its input method's tables a character at a time, each twice as slow once
/// a second thread has run; and no thread can start while the window's thread loads the GL driver.
TEST(Platform, StartsTheVideoSystemBeforeAnyThreadAndTheStartsThreadsBeforeTheWindowsOwn)
{
    const TempFolder folder;
    const int before = threadCount();
    int atTheStart = 0;
    bool videoStarted = false;
    Platform platform({.dataFolder = folder.path(), .window = true, .startThreads = [&] {
                           atTheStart = threadCount();
                           videoStarted = SDL_WasInit(SDL_INIT_VIDEO) != 0;
                       }});
    EXPECT_TRUE(videoStarted);
    EXPECT_LE(atTheStart, before) << "a thread started before the video system, or the window's before these";
}

} // namespace
} // namespace gamehall::platform
