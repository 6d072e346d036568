#include "platform/storage/Files.h"
#include "platform/storage/RecordStore.h"
#include "support/DiskSyncs.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

namespace gamehall::platform {
namespace {

using namespace std::string_literals;

struct Disk : testing::Test {
    Path put(const std::string& name, std::string_view bytes = "{}")
    {
        EXPECT_TRUE(writeFile(root / name, bytes));
        return root / name;
    }

    TempFolder temp;
    Path root = temp.path();
    Files files{root / "assets", root / "data"};
    RecordStore store{files.folder(Storage::Dict)};
    LogCapture log;
};

TEST_F(Disk, OnlyWhatWasSavedComesBack)
{
    store["user"].setInt("coins", INT64_MAX);
    store["user"].setDouble("volume", 0.25);
    store["user"].setString("nick", "德州");
    ASSERT_TRUE(store.save("user"));
    store["user"].setInt("unsaved", 1);

    ASSERT_TRUE(store.load("user"));
    EXPECT_EQ(
        store["user"].values(), (Record::Values{{"coins", INT64_MAX}, {"volume", 0.25}, {"nick", "德州"}}));
    EXPECT_TRUE(store.remove("user"));
    EXPECT_FALSE(store.load("user"));
}

TEST_F(Disk, ADamagedRecordReadsAsEmpty)
{
    for (const auto damage : {"", "{\"a\":", "[1]", "\xFF"}) {
        store["user"].setInt("a", 1);
        writeFile(store.fileOf("user"), damage);
        EXPECT_FALSE(store.load("user"));
        EXPECT_FALSE(store.contains("user"));
    }
    EXPECT_EQ(log.count("damaged"), 4);
}

TEST_F(Disk, EveryRecordNameHasItsOwnFileInTheFolder)
{
    const std::string names[] = {
        "../../x", "/etc/x", "..", "", "a/b", "a%2Fb", "a\0b"s, std::string(999, '/')};
    for (const std::string& name : names) {
        store[name].setString("name", name);
        EXPECT_TRUE(store.save(name)) << name;
    }
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(files.folder(Storage::Dict))),
        std::ssize(names));
}

TEST_F(Disk, AFailedSaveIsReportedAndLeavesNothingBehind)
{
    std::filesystem::create_directory(store.fileOf("user"));
    EXPECT_FALSE(store.save("user"));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(files.folder(Storage::Dict))), 1);
}

TEST_F(Disk, SavedBehindARecordReadsAsSavedWhileTheDiskHoldsItAndReachesItInTurn)
{
    DiskSyncs disk;
    store.saveBehind();
    disk.hold();
    store["user"].setInt("coins", 1);
    ASSERT_TRUE(store.save("user"));
    // The first save waits for the disk; those after it wait for their turn, and the last text of a record
    // is the one written.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (disk.held() == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    ASSERT_EQ(disk.held(), 1);
    for (const int coins : {2, 3}) {
        store["user"].setInt("coins", coins);
        ASSERT_TRUE(store.save("user"));
        store["bank"].setInt("coins", coins * 10);
        ASSERT_TRUE(store.save("bank"));
    }
    store["user"].setInt("coins", 4);
    ASSERT_TRUE(store.load("user"));
    EXPECT_EQ(store["user"].getInt("coins"), 3);
    RecordStore onDisk(store.fileOf("user").parent_path());
    EXPECT_FALSE(onDisk.load("user"));

    disk.letGo();
    store.waitForSaves();
    ASSERT_TRUE(onDisk.load("user"));
    ASSERT_TRUE(onDisk.load("bank"));
    EXPECT_EQ(onDisk["user"].getInt("coins"), 3);
    EXPECT_EQ(onDisk["bank"].getInt("coins"), 30);
    EXPECT_EQ(disk.count(), 3);
    EXPECT_EQ(disk.onThread(std::this_thread::get_id()), 0);
}

TEST_F(Disk, WhatIsSavedBehindIsOnTheDiskOnceTheStoreHasGoneAndARemovalComesAfterIt)
{
    const Path folder = files.folder(Storage::Dict);
    std::optional<RecordStore> behind(std::in_place, folder);
    behind->saveBehind();
    for (const char* name : {"gone", "a", "b", "c"}) {
        (*behind)[name].setString("name", name);
        ASSERT_TRUE(behind->save(name));
        if (name == std::string_view("gone"))
            EXPECT_TRUE(behind->remove(name));
    }
    behind.reset();
    for (const char* name : {"a", "b", "c"}) {
        ASSERT_TRUE(store.load(name)) << name;
        EXPECT_EQ(store[name].getString("name"), name);
    }
    EXPECT_FALSE(store.load("gone"));
}

TEST_F(Disk, ASaveBehindThatFailsIsLoggedAndLeavesTheRecordAsItWasOnTheDisk)
{
    store.saveBehind();
    std::filesystem::create_directory(store.fileOf("user"));
    store["user"].setInt("coins", 1);
    EXPECT_TRUE(store.save("user"));
    store.waitForSaves();
    EXPECT_EQ(log.count("the record user could not be saved"), 1);
    EXPECT_FALSE(store.load("user"));
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(files.folder(Storage::Dict))), 1);
}

TEST_F(Disk, PicturesComeFromSearchFoldersThenUpdatesThenAssets)
{
    const Path small = put("assets/images/1x/a.png");
    EXPECT_EQ(files.findImage("a.png", 2)->path, small);
    put("assets/images/2x/a.png");
    EXPECT_EQ(files.findImage("a.png", 2)->density, 2);
    EXPECT_EQ(files.findImage("a.png", 1)->path, small);

    const Path updated = put("data/update/images/1x/a.png");
    EXPECT_EQ(files.findImage("a.png", 2)->path, updated);

    const Path downloaded = put("data/temp/a.png");
    EXPECT_EQ(files.findImage(downloaded.string(), 2)->path, downloaded);
    files.pushFrontSearchFolder(Storage::Images, root / "data/temp/");
    EXPECT_EQ(files.findImage("a.png", 2)->path, downloaded);
}

TEST_F(Disk, NoNameReachesAFileOutsideItsFolders)
{
    const Path outside = put("secret");
    put("assets/images/1x/a.png");
    put("assets/audio/a.ogg");
    std::filesystem::create_symlink(outside, root / "data/images/link");
    files.pushFrontSearchFolder(Storage::Images, root);

    for (const std::string& name : {"secret"s, "../secret"s, "../../secret"s, "../../../secret"s,
             outside.string(), "link"s, "../../../secret\0/../assets/images/1x/a.png"s, ""s}) {
        EXPECT_FALSE(files.findImage(name, 1)) << name;
        EXPECT_FALSE(files.findAudio(name)) << name;
        EXPECT_FALSE(files.findAsset(name)) << name;
    }
}

} // namespace
} // namespace gamehall::platform
