// What a shot of the driver leaves behind in the process, and what the next shot draws.
#include "app/Memory.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "support/TableFixture.h"

#include <set>

#include <fmt/format.h>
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

/// The pixels of `frame` that are not those of `expected`; all of them when the sizes differ.
int64_t pixelsUnlike(const platform::Bitmap& frame, const platform::Bitmap& expected)
{
    if (frame.width != expected.width || frame.height != expected.height)
        return int64_t{frame.width} * frame.height;
    int64_t unlike = 0;
    for (size_t i = 0; i < frame.pixels.size(); ++i) {
        const platform::Pixel& a = frame.pixels[i];
        const platform::Pixel& b = expected.pixels[i];
        unlike += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
    }
    return unlike;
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
    EXPECT_EQ(pixelsUnlike(second, first), 0);
    EXPECT_THAT(added(threadsBefore, threads()), testing::IsEmpty());
}

/// The software GL driver's compiler cannot be unloaded, and the code that it ran would stay in the driver's
/// memory for good: 47 MB at 1280x720.
TEST_F(DriverShot, KeepsNoPageOfTheCodeThatItLoaded)
{
    startInHall();
    std::set<std::pair<uintptr_t, uintptr_t>> before;
    for (const FileMapping& mapping : fileMappings())
        before.emplace(mapping.start, mapping.end);
    shot();
    shot();
    std::vector<std::string> keeping;
    for (const FileMapping& mapping : fileMappings()) {
        const bool code = !mapping.writable && mapping.copied == 0;
        if (code && mapping.resident > 0 && !before.contains({mapping.start, mapping.end}))
            keeping.push_back(fmt::format("{} KiB of {}", mapping.resident, mapping.path));
    }
    EXPECT_THAT(keeping, testing::IsEmpty());
}

class DrawnAgain;

struct Screen {
    std::string name;
    std::function<void(DrawnAgain&)> reach;
    /// Changes a part of the screen.
    std::string key;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

class DrawnAgain : public TableFixture, public testing::WithParamInterface<Screen> {
public:
    using TableFixture::driver;
    using TableFixture::fold;
    using TableFixture::press;
    using TableFixture::sitDown;
    using TableFixture::startInHall;
};

/// A frame that only the boxes which changed were drawn into, as in a window, is the frame that a whole
/// drawing gives: that of every shot, each of which draws the whole frame in a new context.
TEST_P(DrawnAgain, ShowsWhatTheFrameDrawnInPartsShowed)
{
    GetParam().reach(*this);
    platform::Renderer& renderer = driver().application().platform().renderer();
    // In a context of its own, which stays open: drawn whole, then only where the key changed the screen.
    renderer.readPixels();
    press({GetParam().key});
    const platform::Bitmap inParts = renderer.readPixels();
    EXPECT_LT(renderer.stats().damagedPixels, int64_t{inParts.width} * inParts.height);

    // The first shot closes that context, and each later one draws the whole frame in a new one.
    EXPECT_EQ(pixelsUnlike(shot(), inParts), 0);
    EXPECT_EQ(pixelsUnlike(shot(), inParts), 0);
    EXPECT_EQ(pixelsUnlike(shot(), inParts), 0);
}

INSTANTIATE_TEST_SUITE_P(DriverShot, DrawnAgain,
    testing::Values(Screen{"Hall", [](DrawnAgain& s) { s.startInHall(); }, "right"},
        // Its background is blurred, by drawing it through programs into pictures of its own.
        Screen{"Exchange",
            [](DrawnAgain& s) {
                s.startInHall();
                s.press({"up", "right", "right", "down", "enter"});
                EXPECT_TRUE(s.driver().until(5000, "My exchanges"));
            },
            "right"},
        Screen{"Table",
            [](DrawnAgain& s) {
                s.sitDown();
                s.fold();
            },
            "right"}),
    [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

} // namespace
} // namespace gamehall
