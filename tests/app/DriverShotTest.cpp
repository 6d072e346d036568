// What a shot of the driver leaves behind in the process, and what the next shot draws.
#include "platform/render/Bitmap.h"
#include "support/PlayerFixture.h"

#include <set>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

/// The ids of the process's threads. The software GL driver draws on threads of its own, which live as long
/// as its context.
std::set<std::string> threads()
{
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ids.insert(entry.path().filename());
    return ids;
}

std::set<std::string> added(const std::set<std::string>& before, const std::set<std::string>& after)
{
    std::set<std::string> difference;
    std::ranges::set_difference(after, before, std::inserter(difference, difference.end()));
    return difference;
}

using DriverShot = PlayerFixture;

TEST_F(DriverShot, LeavesNoThreadOfTheGlDriverAndTheNextShotDrawsTheSame)
{
    startInHall();
    const auto threadsBefore = threads();
    const platform::Bitmap first = shot();
    EXPECT_THAT(added(threadsBefore, threads()), testing::IsEmpty());

    // Every picture of the hall goes up to a new context, which draws the whole frame again.
    const platform::Bitmap second = shot();
    EXPECT_TRUE(
        second.width == first.width && second.height == first.height && second.pixels == first.pixels);
    EXPECT_THAT(added(threadsBefore, threads()), testing::IsEmpty());
}

} // namespace
} // namespace gamehall
