#include "platform/host/UpdateCommands.h"

#include "platform/Platform.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/ZipFile.h"
#include "wire/Md5.h"

#include <gtest/gtest.h>

namespace gamehall::platform {
namespace {

namespace fs = std::filesystem;
using Tree = std::map<std::string, std::string>;

class UpdateCommandsTest : public testing::Test {
protected:
    int run(Json (UpdateCommands::*command)(const HostRequest&), const Json& params)
    {
        return checkint(field((commands.*command)({.params = params, .sync = true}), "result"));
    }
    int unzip(const std::string& archive, const std::string& digest)
    {
        writeFile(user / "patch.zip", archive);
        const int result = run(&UpdateCommands::unZipFileForUpdate,
            {{"zipFilePath", user / "patch.zip"}, {"md5", digest}, {"targetDir", user / "801/"}});
        fs::remove(user / "patch.zip");
        return result;
    }
    int copy(const Path& source, const Path& target)
    {
        return run(&UpdateCommands::copyFolder, {{"srcDir", source}, {"destDir", target}});
    }
    static Tree filesIn(const Path& root)
    {
        Tree files;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_directory())
                files[entry.path().lexically_relative(root)] = readFile(entry).value_or("");
        }
        return files;
    }

    LogCapture log;
    TempFolder folder;
    Platform device{{.dataFolder = folder.path() / "data"}};
    UpdateCommands commands{device};
    const Path user = device.files().folder(Storage::User);
    const Path installed = device.files().folder(Storage::Update);
};

TEST_F(UpdateCommandsTest, AnArchiveIsLaidOverWhatIsInstalled)
{
    writeFile(installed / "a/kept", "old");
    writeFile(installed / "a/changed", "old");
    const std::string archive = zipOf({{"a/", ""}, {"a/changed", "new"}, {"b/c/empty", ""}});
    std::string digest = md5(archive);
    std::ranges::transform(digest, digest.begin(), [](unsigned char digit) { return std::toupper(digit); });

    ASSERT_EQ(unzip(archive, digest), 1);
    writeFile(user / "801/.incoming/left-by-a-power-cut", "half");
    ASSERT_EQ(copy(user / "801/", installed / ""), 1);
    EXPECT_EQ(filesIn(installed), (Tree{{"a/kept", "old"}, {"a/changed", "new"}, {"b/c/empty", ""}}));
    EXPECT_EQ(run(&UpdateCommands::deleteFolder, {{"dir", user / "801/"}}), 1);
    EXPECT_FALSE(fs::exists(user / "801"));
}

TEST_F(UpdateCommandsTest, ABadArchiveChangesNoFile)
{
    writeFile(user / "801/earlier", "old");
    const Tree before = filesIn(folder.path());
    const ZipItem good{"earlier", "new"};
    const std::string sound = zipOf({good, {"second", "payload"}});
    std::string corrupt = sound;
    corrupt[corrupt.find("payload")] = 'P';

    EXPECT_EQ(unzip(sound, md5("other")), -1);
    EXPECT_EQ(unzip(sound, ""), -1);
    const std::pair<std::string_view, std::string> cases[] = {
        {"parent", zipOf({good, {"../evil", "x"}})},
        {"deep parent", zipOf({good, {"a/../../../../evil", "x"}})},
        {"harmless parent", zipOf({good, {"a/../b", "x"}})},
        {"absolute", zipOf({good, {folder.path() / "evil", "x"}})},
        {"link", zipOf({good, {"link", folder.path(), true}})},
        {"file as a folder", zipOf({good, {"earlier/below", "x"}})},
        {"checksum", corrupt},
        {"cut", sound.substr(0, sound.size() / 2)},
    };
    for (const auto& [fault, archive] : cases) {
        EXPECT_EQ(unzip(archive, md5(archive)), 0) << fault;
        EXPECT_EQ(filesIn(folder.path()), before) << fault;
    }
}

TEST_F(UpdateCommandsTest, PathsOutsideTheUpdateFoldersAreRefused)
{
    const Path outside = folder.path() / "outside";
    const std::string archive = zipOf({{"file", "new"}});
    writeFile(outside / "file", "old");
    writeFile(user / "801/file", "new");
    writeFile(user / "patch.zip", archive);
    fs::create_directory_symlink(outside, user / "link");
    const Tree before = filesIn(folder.path());

    for (const Path& path : {Path(), Path("801"), outside, user, user / "", user / "801/..", user / "../dict",
             user / "link", user / "link/"}) {
        EXPECT_EQ(run(&UpdateCommands::deleteFolder, {{"dir", path}}), 0) << path;
        EXPECT_EQ(copy(path, installed), 0) << path;
        EXPECT_EQ(copy(user / "801", path), 0) << path;
        const Json unpack = {{"zipFilePath", user / "patch.zip"}, {"md5", md5(archive)}, {"targetDir", path}};
        EXPECT_EQ(run(&UpdateCommands::unZipFileForUpdate, unpack), 0) << path;
    }
    EXPECT_EQ(filesIn(folder.path()), before);
}

TEST_F(UpdateCommandsTest, ACopyThatCannotFinishInstallsNothing)
{
    writeFile(installed / "a", "old");
    writeFile(installed / "z/file", "old");
    const Tree before = filesIn(installed);
    EXPECT_EQ(copy(user / "missing", installed), 0);

    writeFile(user / "801/a", "new");
    writeFile(user / "801/z", "a file where a folder is");
    EXPECT_EQ(copy(user / "801", installed), 0);

    fs::remove(user / "801/z");
    fs::create_symlink(installed / "a", user / "801/link");
    EXPECT_EQ(copy(user / "801", installed), 0);
    EXPECT_EQ(filesIn(installed), before);
}

} // namespace
} // namespace gamehall::platform
