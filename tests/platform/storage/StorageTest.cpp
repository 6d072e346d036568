#include "platform/storage/Files.h"
#include "platform/storage/RecordStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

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
