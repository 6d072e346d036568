#include "app/Options.h"

#include "VeskEngine/util/StringLib.h"

#include <sstream>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

std::optional<Options> parse(const std::string& arguments, std::ostream&& output = std::ostringstream())
{
    return parseOptions(split("gamehall " + arguments, " "), output);
}

TEST(Options, AreAllRead)
{
    const auto options = parse("--server [::1]:9000 --settings s.json --data-dir d --platform ios "
                               "--size 1920x1080 --fullscreen --mute --seed 7");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->server, (ServerAddress{"::1", 9000}));
    EXPECT_EQ(options->settingsFile, "s.json");
    EXPECT_EQ(options->dataFolder, "d");
    EXPECT_EQ(options->platform, kPlatformIOS);
    EXPECT_EQ(std::pair(options->width, options->height), std::pair(1920, 1080));
    EXPECT_TRUE(options->fullscreen && options->mute);
    EXPECT_EQ(options->seed, 7U);

    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(parse("--mute")->dataFolder, "/data/gamehall");
    unsetenv("XDG_DATA_HOME");
}

TEST(Options, ABadOneIsNamedInOneLine)
{
    for (const std::string bad : {"--server 80", "--server :80", "--server h:0", "--server h:65536",
             "--size 720", "--size 0x0", "--size 99999x720", "--size 800x600x2", "--platform tv", "--seed -1",
             "--seed", "--data-dir ", "--colour", "stray"}) {
        EXPECT_THAT([&] { parse(bad); },
            testing::ThrowsMessage<UsageError>(testing::AllOf(
                testing::HasSubstr(split(bad, " ")[0]), testing::Not(testing::HasSubstr("\n")))))
            << bad;
    }
}

} // namespace
} // namespace gamehall
