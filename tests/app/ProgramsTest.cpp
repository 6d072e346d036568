#include "platform/CrashDump.h"
#include "platform/storage/FileIo.h"
#include "support/HttpPeer.h"
#include "support/TempFolder.h"

#include <csignal>
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace gamehall {
namespace {

TEST(Programs, AnswerOrRefuseWithOneLineAndTheirExitCode)
{
    const TempFolder temp;
    platform::writeFile(temp.path() / "bad.json", "{");
    const std::tuple<std::string_view, int, std::string_view> cases[] = {
        {"gamehall --version", 0, "Game Hall [0-9.]+\n"},
        {"gamehall --size big", 2, "gamehall: --size[^\n]*\n"},
        {"gamehall --data-dir data --settings bad.json", 2, "gamehall: [^\n]*bad.json[^\n]*\n"},
        {"gamehall --data-dir bad.json/data", 2, "gamehall: cannot use the data folder[^\n]*\n"},
        {"SDL_VIDEODRIVER=dummy gamehall --data-dir data", 1, "gamehall: cannot open a window[^\n]*\n"},
        // Ended by `timeout` should it run on.
        {"unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; XDG_RUNTIME_DIR=$PWD /usr/bin/timeout 20 gamehall "
         "--data-dir data",
            1, "gamehall: no display was found[^\n]*\n"},
        // Where no Wayland display can be had either, no library says so before the game.
        {"unset DISPLAY WAYLAND_DISPLAY WAYLAND_SOCKET SDL_VIDEODRIVER XDG_RUNTIME_DIR; /usr/bin/timeout 20 "
         "gamehall --data-dir data",
            1, "gamehall: no display was found[^\n]*\n"},
        {"echo wait 100 | (gamehall-drive --data-dir data 2>/dev/null)", 0, "[{]\"ok\":true[}]\n"},
    };
    for (const auto& [command, exitCode, output] : cases) {
        const std::string line = fmt::format("cd '{}' && PATH='{}' && {} >output 2>&1", temp.path().string(),
            platform::executableFolder().string(), command);
        EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), exitCode) << command;
        EXPECT_THAT(
            platform::readFile(temp.path() / "output").value(), testing::MatchesRegex(std::string(output)));
    }
}

TEST(Programs, WithoutTheLibrariesOpenedOnFirstUseGoOnAndSayWhichIsMissing)
{
    // The driver alone beside its assets. It asks for HTTP as soon as the login has succeeded, here of a
    // server that listens, so that it needs the library.
    const TempFolder temp;
    const HttpPeer peer;
    platform::writeFile(temp.path() / "settings.json", fmt::format(R"({{"eventServer": "{}"}})", peer.url()));
    const platform::Path programs = platform::executableFolder();
    std::error_code error;
    std::filesystem::create_hard_link(programs / "gamehall-drive", temp.path() / "gamehall-drive", error);
    if (error)
        std::filesystem::copy_file(programs / "gamehall-drive", temp.path() / "gamehall-drive");
    std::filesystem::create_directory_symlink(programs / "assets", temp.path() / "assets");

    const std::string line =
        fmt::format("cd '{}' && printf 'until 5000 Hold\\nwait 1000\\nstats\\n' | "
                    "./gamehall-drive --data-dir data --settings settings.json >output 2>log",
            temp.path().string());
    EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), 0);
    EXPECT_THAT(platform::readFile(temp.path() / "output").value(),
        testing::AllOf(testing::HasSubstr(R"("errors":0)"), testing::HasSubstr(R"("scene":"HallScene")")));
    EXPECT_THAT(platform::readFile(temp.path() / "log").value(),
        testing::ContainsRegex("error: cannot load libgamehall-http.so: [^\n]*No such file"));
}

TEST(ProgramsDeathTest, ACrashLeavesADump)
{
    const TempFolder temp;
    const auto crash = [&] {
        platform::writeDumpOnCrash(temp.path() / "dump");
        std::abort();
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(platform::readFile(temp.path() / "dump").value_or(""), testing::StartsWith("ABRT\n"));
}

} // namespace
} // namespace gamehall
