// What the framework keeps on disk: state files, the image cache, the saved settings and the debug log.
#include "Rivulon/FileList.h"
#include "Rivulon/GameState.h"
#include "Rivulon/ImageCacheManager.h"
#include "Rivulon/UICreater.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "support/DiskSyncs.h"
#include "support/FrameworkFixture.h"
#include "support/ScriptedHost.h"
#include "wire/Md5.h"

#include <thread>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using platform::isFile;
using platform::Path;
using platform::readFile;
using platform::Storage;
using platform::writeFile;

constexpr int64_t kDay = 24 * 3600;

class StateFilesTest : public FrameworkFixture {
protected:
    Path in(Storage storage, const std::string& name) { return services().files().folder(storage) / name; }
    /// Once the writes are on the disk.
    Json readList(const std::string& name)
    {
        settle();
        return Json::parse(readFile(in(Storage::User, name)).value());
    }

    /// Writes the file, and returns a list entry of that age for it.
    Json listedFile(const Path& file, int64_t age)
    {
        writeFile(file, "content");
        return {{"time", services().clock().unixTime() - age}, {"md5", file.stem()}, {"fullPath", file}};
    }

    void saveSettings(std::string_view text)
    {
        services().records()["gameSetting"].setString("TovagonData", text);
        services().records().save("gameSetting");
    }
};

TEST_F(StateFilesTest, ASignedStateFileNoticesChangesAndStillReadsAPlainOne)
{
    GameState state;
    EXPECT_FALSE(state.init(nullptr));
    state.init(
        [](const GameState::Event& event) { return event.errorCode ? Json(*event.errorCode) : event.values; },
        {}, "key");
    EXPECT_EQ(state.load(), GameState::ERROR_STATE_FILE_NOT_FOUND);
    EXPECT_FALSE(state.save("neither list nor object"));
    ASSERT_TRUE(state.save({1, 2}));
    settle();
    const std::string digest = md5("[1,2]key");
    EXPECT_EQ(readFile(in(Storage::User, "state.txt")), R"(=QP={"h":")" + digest + R"(","s":"[1,2]"})");
    EXPECT_EQ(state.load(), Json({1, 2}));

    const std::pair<std::string, Json> cases[] = {
        {R"(=QP={"h":")" + digest + R"(","s":"[1,3]"})", GameState::ERROR_HASH_MISS_MATCH},
        {"=QP=not JSON", GameState::ERROR_INVALID_FILE_CONTENTS},
        {"7", GameState::ERROR_INVALID_FILE_CONTENTS},
        {"[3,4]", Json({3, 4})},
    };
    for (const auto& [text, loaded] : cases) {
        writeFile(state.getGameStatePath(), text);
        EXPECT_EQ(state.load(), loaded) << text;
    }
}

TEST_F(StateFilesTest, AUrlImageSwapsWhenItsPictureArrivesAndFindsItCachedAfterARestart)
{
    const std::string url = "http://127.0.0.1/avatar.png";
    const std::string name = md5(url) + ".png";
    const Path file = in(Storage::Images, name);
    const auto report = [&](int status, const std::string& about) {
        events().dispatch(
            kOnHttpDownloadImage, {{"mDownloadStatus", status}, {"mUrl", about}, {"mSavePath", file}});
    };
    const auto makeImage = [&] { return g_UICreater->createURLImage("ui/black.png", url); };

    ScriptedHost* host = &ScriptedHost::install();
    UrlImage* image = makeImage();
    EXPECT_EQ(host->callsOf("HttpDownloadImage").at(0), (Json{{"url", url}, {"savePath", file}}));
    report(0, url);
    report(1, "another");
    EXPECT_EQ(image->getRes().getFileName(), "ui/black.png");
    ASSERT_TRUE(platform::Bitmap(4, 4).savePng(file));
    report(1, url);
    report(1, url);
    EXPECT_EQ(image->getRes().getFileName(), name);
    EXPECT_EQ(readList("image_cache.txt").size(), 2u);

    restart();
    host = &ScriptedHost::install();
    EXPECT_EQ(makeImage()->getRes().getFileName(), name);
    EXPECT_THAT(host->requests(), testing::IsEmpty());

    std::filesystem::remove(file);
    EXPECT_EQ(makeImage()->getRes().getFileName(), "ui/black.png");
    EXPECT_EQ(host->requests().size(), 1u);
    EXPECT_EQ(readList("image_cache.txt").size(), 1u);
}

TEST_F(StateFilesTest, ADownloadedPictureIsListedWithoutTheFrameWaitingForTheDisk)
{
    const auto downloaded = [&](const std::string& url) {
        const Path file = in(Storage::Images, md5(url) + ".png");
        ASSERT_TRUE(platform::Bitmap(4, 4).savePng(file));
        events().dispatch(kOnHttpDownloadImage, {{"mDownloadStatus", 1}, {"mUrl", url}, {"mSavePath", file}});
    };
    const auto listed = [] {
        return FileList("image_cache.txt").find(md5("http://127.0.0.1/b.png")) != nullptr;
    };
    DiskSyncs disk;
    downloaded("http://127.0.0.1/a.png");
    // A busy disk takes tens of milliseconds to take the list in.
    ASSERT_EQ(disk.onThread(std::this_thread::get_id()), 0);
    settle();
    EXPECT_EQ(disk.count(), 1);

    disk.hold();
    downloaded("http://127.0.0.1/b.png");
    while (disk.held() == 0)
        std::this_thread::yield();
    EXPECT_TRUE(listed());
    disk.letGo();
    EXPECT_EQ(readList("image_cache.txt").size(), 2u);
    EXPECT_TRUE(listed());
}

TEST_F(StateFilesTest, TheStartDeletesExpiredPicturesAndNothingElse)
{
    const Path expired = in(Storage::Images, "old.png");
    const Path expiredWithoutCard = in(Storage::User, "old.png");
    const Path spared[] = {in(Storage::User, "notes.txt"), in(Storage::Dict, "other.png"),
        in(Storage::Images, "../outside.png")};
    const Json fresh = listedFile(in(Storage::Images, "fresh.png"), 365 * kDay);
    Json list = {fresh, 7, {{"time", "soon"}}, listedFile(expired, 365 * kDay + 1),
        listedFile(expiredWithoutCard, 400 * kDay)};
    for (const Path& file : spared)
        list.push_back(listedFile(file, 400 * kDay));
    writeFile(in(Storage::User, "image_cache.txt"), list.dump());

    restart();
    EXPECT_EQ(readList("image_cache.txt"), Json::array({fresh}));
    EXPECT_FALSE(isFile(expired));
    EXPECT_FALSE(isFile(expiredWithoutCard));
    EXPECT_TRUE(isFile(in(Storage::Images, "fresh.png")));
    for (const Path& file : spared)
        EXPECT_TRUE(isFile(file)) << file;
}

TEST_F(StateFilesTest, SavedSettingsAreLaidOverTheBuildsValues)
{
    const struct {
        std::string_view saved;
        std::string_view verType;
        int debug;
        bool applied;
    } cases[] = {
        {R"({"text": "button", "verType": "test", "DEBUG": "1.6"})", "test", 2, true},
        {R"({"verType": "nowhere", "guidTest": "not held"})", "online", 0, true},
        {"{broken", "online", 0, false},
    };
    for (const auto& expected : cases) {
        saveSettings(expected.saved);
        restart();
        EXPECT_EQ(g_ProjectConfig->verType, expected.verType);
        EXPECT_EQ(g_ProjectConfig->DEBUG, expected.debug);
        EXPECT_EQ(
            g_ProjectConfig->srcVerType__ == "online" && g_ProjectConfig->DEBUG__ == 0, expected.applied);
        EXPECT_FALSE(g_ProjectConfig->guidTest);
        reloadProjectConfig();
        EXPECT_EQ(g_ProjectConfig->verType, "online");
    }
}

TEST_F(StateFilesTest, AtDebugLevelTwoADeviceLogsToADatedFileAndDeletesOldLogs)
{
    const Path old = in(Storage::Log, "old.log");
    const Path yesterday = in(Storage::Log, "yesterday.log");
    const Path elsewhere = in(Storage::User, "elsewhere.log");
    const Json list = {
        listedFile(old, kDay + 1), listedFile(yesterday, kDay), listedFile(elsewhere, 2 * kDay)};
    writeFile(in(Storage::User, "log_cache.txt"), list.dump());

    restart({.kind = kPlatformAndroid}, {.DEBUG = 1});
    EXPECT_EQ(readList("log_cache.txt"), list);

    restart({.kind = kPlatformAndroid}, {.DEBUG = 2});
    advance(1050);
    logInfo("abc");
    const Json logs = readList("log_cache.txt");
    ASSERT_EQ(logs.size(), 2u);
    const std::string current = logs[1]["fullPath"];
    EXPECT_THAT(current, testing::ContainsRegex("/log/[0-9]{4}(_(0|[1-9][0-9]?)){5}_debug.log$"));
    EXPECT_THAT(readFile(current).value_or(""),
        testing::EndsWith("[" + services().clock().formatLocalTime("%c") + "  50]  abc\n"));
    EXPECT_FALSE(isFile(old));
    EXPECT_TRUE(isFile(yesterday));
    EXPECT_TRUE(isFile(elsewhere));
}

TEST_F(StateFilesTest, TheDesktopsLogStartsEmptyExceptOnTheErrorScreen)
{
    const auto logged = [this] { return readFile(in(Storage::Log, "debug.log")).value_or(""); };
    restart({}, {.DEBUG = 2});
    logInfo("the failed run");

    EngineFixture::restart();
    loadProjectConfig({.DEBUG = 2});
    loadRivulon(true);
    EXPECT_THAT(logged(), testing::HasSubstr("the failed run"));

    restart({}, {.DEBUG = 2});
    EXPECT_THAT(logged(), testing::Not(testing::HasSubstr("the failed run")));
}

} // namespace
} // namespace gamehall
