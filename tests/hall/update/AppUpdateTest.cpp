#include "Rivulon/ui/dialog/DialogManager.h"
#include "UpdateFixture.h"
#include "hall/common/event/Event.h"
#include "hall/gameData/DataManager.h"
#include "hall/update/UpdateDialog.h"
#include "wire/Md5.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

namespace fs = std::filesystem;

class AppUpdateTest : public UpdateFixture {
protected:
    AppUpdateTest()
    {
        platform::writeFile(downloads() / "version.scr", manifest({{"ver", 1069}}));
        for (const std::string kind : {"zip", "patch"})
            server.reply("/bigfile-ws/res_apk/tuvo2100002/update_1069_1070." + kind, {"patch"});
        start({.kind = kPlatformAndroid});
    }

    static std::string manifest(const Json& changes)
    {
        Json record = {{"ver", 1070}, {"patchMd5", md5("patch")}, {"newApkMd5", md5("package")},
            {"size", 2'621'440}, {"type", 1}, {"info", {"Faster"}}};
        record.update(changes);
        return toJsonText(record);
    }
    void fetch(const Json& changes = Json::object())
    {
        server.reply("/Zun_landlord/update/tuvo2100002/1069.scr", {manifest(changes)});
        act([] { updates().fetchOrUpdate(true); });
        advance(300);
    }
    void report(const EventId<bool>& result, bool ok)
    {
        act([&] { events().dispatch(result, ok); });
    }
};

TEST_F(AppUpdateTest, TheCheckAsksNoServer)
{
    act([] { events().dispatch(g_Event->kUpdateCheck); });
    EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(AppUpdateTest, AnInvalidManifestEndsTheFetch)
{
    const Json faults[] = {{{"ver", "1070"}}, {{"info", {1}}}, {{"info", "text"}}, {{"patchMd5", nullptr}}};
    for (const Json& fault : faults) {
        fetch(fault);
        EXPECT_FALSE(updates().isNewVersionReady()) << fault;
        EXPECT_EQ(server.requests().back().target, "/Zun_landlord/update/tuvo2100002/1069.scr?t=490908");
    }
}

TEST_F(AppUpdateTest, APackageIsMergedAndAFailedInstallCanBeTriedAgain)
{
    host->answer("mergeNewApk");
    host->answer("patchApkInstall");
    fetch();
    EXPECT_TRUE(shows("A new version is available (2.50MB)"));
    for (const bool installs : {false, true}) {
        press(kEnterKey);
        EXPECT_TRUE(shows("Preparing the update"));
        EXPECT_EQ(host->callsOf("mergeNewApk").back(),
            (Json{{"patchPath", downloads() / "update_1069_1070.patch"},
                {"newApkPath", downloads() / "1070.apk"}, {"patchMD5", md5("patch")},
                {"newApkMD5", md5("package")}}));
        report(g_Event->kUpdateMergeApkResult, true);
        press(kEnterKey);
        press(kEnterKey);
        report(g_Event->kUpdateInstallApkResult, installs);
        EXPECT_EQ(shows("The installation failed."), !installs);
        EXPECT_EQ(fs::exists(downloads() / "update_1069_1070.patch"), installs);
    }
    EXPECT_EQ(host->callsOf("patchApkInstall").size(), 2);
    press(kEnterKey);
    EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);
}

TEST_F(AppUpdateTest, AForcedUpdateThatThisHostCannotMergeLeavesOnlyTheExit)
{
    g_DataManager->setUpdateInfo({{"force", 1}});
    fetch();
    press(kBackKey);
    press(kEnterKey);
    EXPECT_TRUE(shows("The update could not be prepared."));
    EXPECT_FALSE(fs::exists(downloads() / "update_1069_1070.patch"));
    press(kEnterKey);
    advance(1000);
    EXPECT_EQ(services().takeRequest(), platform::Platform::Request::Exit);
}

TEST_F(AppUpdateTest, ProgressNeverGoesBackAndBackCancels)
{
    fetch();
    host->answer("httpGetFile");
    press(kEnterKey);
    const std::pair<double, std::string> cases[] = {
        {0.5, "1%"}, {30, "30%"}, {20, "30%"}, {40.9, "40%"}, {250, "100% Update complete"}};
    for (const auto& [reported, shown] : cases) {
        reportProgress(reported);
        EXPECT_THAT(texts(), testing::Contains(shown)) << reported;
    }
    press(kBackKey);
    EXPECT_EQ(host->callsOf("httpFileCancel").size(), 1);
}

TEST_F(AppUpdateTest, AnArchiveCountsFromTheNextStartIfItsDigestMatches)
{
    for (const std::string& digest : {std::string(), md5("other"), md5("patch")}) {
        const bool matches = digest == md5("patch");
        fetch({{"type", 0}, {"patchMd5", digest}});
        EXPECT_EQ(g_DialogManager->getCurDialog(), nullptr);
        EXPECT_EQ(fs::exists(downloads() / "update_1069_1070.zip"), matches);
        start();
        EXPECT_EQ(updates().getUpdateVersionCode(), matches ? 1070 : 1069);
    }
}

TEST_F(AppUpdateTest, TheDotsRollOnceHoweverOftenTheyAreStarted)
{
    UpdateDialog* dialog = UpdateDialog::open({.msg = "Unpacking", .roll = true});
    dialog->refreshUI(UpdateDialogData{.roll = true});
    advance(100);
    const auto dots = [this] {
        std::vector<std::string> shown = texts();
        std::erase_if(shown, [](const std::string& text) { return !text.starts_with('.'); });
        return shown;
    };
    for (const std::string expected : {".", "..", "...", "."}) {
        advance(1000);
        EXPECT_EQ(dots(), std::vector{expected});
    }
    dialog->refreshUI(UpdateDialogData{.roll = false});
    advance(1000);
    EXPECT_THAT(dots(), testing::IsEmpty());
}

} // namespace
} // namespace gamehall
