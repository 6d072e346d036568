// Whatever has happened to the data folder, the next start reaches the hall.
#include "faults/Campaign.h"
#include "fuzz/Input.h"
#include "hall/gameData/DataManager.h"
#include "platform/storage/FileIo.h"
#include "support/TableFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>

#include <ranges>

#include <fmt/ranges.h>

namespace gamehall {
namespace {

namespace fs = std::filesystem;

/// What only a tester, a download, an update or a crash leaves, in the form in which it is saved.
const std::pair<const char*, const char*> kRareFiles[] = {
    {"dict/gameSetting.json", R"({"TovagonData":"{\"DEBUG\":2,\"verType\":\"test\",\"appid\":2100002}"})"},
    {"dict/TVSocketConfig.json", R"({"test":"{\"hall\":[{\"ip\":\"127.0.0.1\",\"port\":1}]}"})"},
    {"user/image_cache.txt", R"([{"time":1,"md5":"0","fullPath":"a.png","fileName":"a.png"}])"},
    {"host/update.json",
        R"({"modCache":"{\"801\":{\"step\":\"copy\",\"updateBackgroundCopy\":true,\"zipDir\":\"a\",\"copyDir\":\"b\"}}"})"},
    {"crash.dump", "signal 11"}};

class SavedData : public TableFixture {
protected:
    void expectTheHall()
    {
        ASSERT_NO_FATAL_FAILURE(startInHall());
        EXPECT_EQ(scene(), "HallScene");
        EXPECT_TRUE(shows("10,000"));
        EXPECT_EQ(driver().stats().errors, 0);
    }

    /// Ends the application, so that it writes nothing more.
    void quit()
    {
        inApp([] { platform::current().requestExit(); });
    }

    void restore(const std::map<fs::path, std::string>& files)
    {
        for (const fs::path& entry : fs::directory_iterator(dataFolder()))
            fs::remove_all(entry);
        for (const auto& [file, bytes] : files)
            platform::writeFile(dataFolder() / file, bytes);
    }

    std::map<fs::path, std::string> savedFiles()
    {
        std::map<fs::path, std::string> files;
        for (const fs::path& entry : fs::recursive_directory_iterator(dataFolder())) {
            if (const auto bytes = platform::readFile(entry))
                files[entry.lexically_relative(dataFolder())] = *bytes;
        }
        return files;
    }

    /// Runs gamehall-drive on the data folder, and kills it as soon as it has made so many changes to
    /// files, or, with `orAtAMaking`, as soon as it makes a file that is not its log. False when it came
    /// to the end of its commands first.
    bool killAtChange(int change, const std::string& commands, bool orAtAMaking = false)
    {
        const int watcher = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(watcher, dataFolder().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        for (const char* folder : {"dict", "user"}) {
            fs::create_directory(dataFolder() / folder);
            inotify_add_watch(watcher, (dataFolder() / folder).c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        }

        const pid_t child = spawnDriver(commands);
        // The kernel stops the child at each change, so the kill comes before its next system call.
        fcntl(watcher, F_SETOWN, child);
        fcntl(watcher, F_SETSIG, SIGSTOP);
        fcntl(watcher, F_SETFL, O_ASYNC | O_NONBLOCK);
        int status = 0;
        while (waitpid(child, &status, WUNTRACED) == child && WIFSTOPPED(status)) {
            const Changes changes = readChanges(watcher);
            change -= changes.count;
            kill(child, change > 0 && !(orAtAMaking && changes.madeAFile) ? SIGCONT : SIGKILL);
        }
        close(watcher);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t spawnDriver(const std::string& commands)
    {
        const fs::path script = m_scratch.path() / "commands";
        platform::writeFile(script, commands);
        posix_spawn_file_actions_t streams;
        posix_spawn_file_actions_init(&streams);
        posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, script.c_str(), O_RDONLY, 0);
        for (const int output : {STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&streams, output, "/dev/null", O_WRONLY, 0);

        std::string program = platform::executableFolder() / "gamehall-drive";
        std::string option = "--data-dir=" + dataFolder().string();
        char* const arguments[] = {program.data(), option.data(), nullptr};
        pid_t child = 0;
        const int error = posix_spawn(&child, program.c_str(), &streams, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&streams);
        if (error != 0)
            throw std::system_error(error, std::generic_category(), program);
        return child;
    }

    struct Changes {
        int count = 0;
        bool madeAFile = false;
    };

    static Changes readChanges(int watcher)
    {
        alignas(inotify_event) char events[4096];
        const ssize_t size = read(watcher, events, sizeof events);
        Changes changes;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if ((event->mask & IN_ISDIR) == 0) {
                ++changes.count;
                changes.madeAFile |=
                    (event->mask & IN_CREATE) != 0 && fs::path(event->name).extension() != ".log";
            }
            at += sizeof(inotify_event) + event->len;
        }
        return changes;
    }

    TempFolder m_scratch;
};

TEST_F(SavedData, SurvivesAKillInTheMiddleOfASave)
{
    // A first start saves three files, the log's list, the device's information and its id, and each takes
    // three changes: it is made, filled and renamed.
    constexpr int kChanges = 9;
    Campaign campaign(3);
    int halfDone = 0;
    for (int round = 0; round < campaign.size; ++round) {
        const int change = 1 + (campaign.seed + round) % kChanges;
        SCOPED_TRACE(fmt::format("killed at change {}", change));
        restore({kRareFiles[0]});
        // Under load the threads' writes may fall so that every change aimed at is past a renaming; the
        // last kill then comes at a making, so that one at least is in the middle of a save.
        const bool last = round + 1 == campaign.size;
        ASSERT_TRUE(killAtChange(change, "wait 1000\n", last && halfDone == 0));
        const auto left = savedFiles();
        expectTheHall();
        quit();
        // Whatever bore its final name was whole.
        for (const auto& [file, bytes] : left) {
            const bool isJson = file.extension() == ".json" || file.extension() == ".txt";
            EXPECT_TRUE(!isJson || parseJson(bytes)) << file;
            halfDone += !isJson && file.has_extension() && file.extension() != ".log";
        }
    }
    EXPECT_GT(halfDone, 0) << "no kill came in the middle of a save";
    fmt::print(
        "{} kills, {} of them between the making and the renaming of a file\n", campaign.size, halfDone);
}

TEST_F(SavedData, SurvivesDamageToEachFile)
{
    Campaign campaign(1);
    restore({std::begin(kRareFiles), std::end(kRareFiles)});
    startInHall();
    inApp([] {
        g_DataManager->saveDataByKey("hall", "newer", {{"showed", true}});
        g_DataManager->saveData("TexasData", {{"isShowGirlFeeTips", 1}});
    });
    quit();
    std::map<fs::path, std::string> intact = savedFiles();
    for (const auto& [file, bytes] : kRareFiles)
        intact[file] = bytes;

    for (int round = 0; round < campaign.size; ++round) {
        for (const auto& [file, bytes] : intact) {
            const std::string noise = campaign.bytes(200);
            fuzz::Input input(noise);
            const std::string spoilt = toJsonText(input.spoil(parseJson(bytes).value_or(Json())));
            const std::string damaged =
                campaign.pick(std::array{std::string(), noise, input.text(), spoilt, spoilt, spoilt,
                    bytes.substr(0, campaign.below(bytes.size() + 1)), std::string(bytes.size(), '\0')});
            const bool becomesFolder = campaign.below(10) == 0;
            SCOPED_TRACE(file.string() + " is " + (becomesFolder ? "a folder" : damaged.substr(0, 300)));

            auto files = intact;
            files.erase(file);
            files[becomesFolder ? file / "inside" : file] = damaged;
            restore(files);
            expectTheHall();
            quit();
        }
    }
    fmt::print("{} damages to each of {}\n", campaign.size,
        fmt::join(intact | std::views::keys
                | std::views::transform([](const fs::path& file) { return file.string(); }),
            ", "));
}

} // namespace
} // namespace gamehall
