#include "Rivulon/ui/dialog/DialogManager.h"
#include "UpdateFixture.h"
#include "hall/update/UpdateModCtr.h"
#include "hall/update/UpdateUtil.h"
#include "support/ZipFile.h"
#include "wire/Md5.h"

#include <thread>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

namespace fs = std::filesystem;
using ModleConfig::Texas;
using Names = std::vector<std::string>;

constexpr int kBuiltIn = 10;
constexpr int kUpdated = 11;

class ModuleUpdateTest : public UpdateFixture {
protected:
    /// Puts the archive on the server and returns its record.
    Json publish(int index, const std::string& archive)
    {
        const std::string name = fmt::format("p{}.zip", index);
        server.reply("/" + name, {archive});
        return {{"index", index}, {"name", name}, {"url", server.url("/" + name)}, {"md5", md5(archive)},
            {"fileSize", "1024"}};
    }
    /// The poker module's update, listed out of order.
    Json twoPatches(std::string_view stype)
    {
        return {{"moduleId", Texas}, {"type", "3"}, {"stype", stype}, {"restart", "0"},
            {"info", {publish(2, secondArchive), publish(1, firstArchive)}}};
    }
    Json inDialog() { return twoPatches("2"); }
    Json inBackground() { return twoPatches("1"); }
    static Json& secondPatch(Json& module) { return module["info"][0]; }

    void announce(const Json& result)
    {
        server.reply("/tvhall/tv_hall_online/index.php", {toJsonText({{"result", result}})});
        act([] { updates().grapUpdateConfig(); });
    }
    /// Announces the module's update and accepts it when it is offered.
    void update(const Json& module)
    {
        announce({{"801", module}});
        if (!updates().hasModUpdate(Texas))
            return;
        act([] { updates().showModUpdate(Texas); });
        press(kEnterKey);
    }
    void startAfresh()
    {
        restart();
        for (const auto* folder : {"update", "user", "host"})
            fs::remove_all(dataFolder() / folder);
        start();
    }

    static int version(int id = Texas)
    {
        return g_GlobalManager->getModuleManager()->getConfigByModuleId(id)->updateVersionCode;
    }
    std::string asset(std::string_view name)
    {
        return platform::readFile(services().files().findAsset(name).value_or("")).value_or("-");
    }
    /// The version, and which patch each of the two files comes from.
    std::string installed() { return fmt::format("{} {} {}", version(), asset("first"), asset("both")); }
    Names fetchedInThisRun()
    {
        Names names;
        for (const Json& call : host->callsOf("httpGetFile")) {
            if (const fs::path file = checkstring(call["saveas"]); file.extension() == ".zip")
                names.push_back(file.filename());
        }
        return names;
    }
    static bool dialogIsOpen() { return g_DialogManager->getCurDialog() != nullptr; }

    const std::string firstArchive = zipOf({{"first", "p1"}, {"both", "p1"}});
    const std::string secondArchive = zipOf({{"both", "p2"},
        {"games/texas/config/GameConfig.json",
            toJsonText({{"updateVersionCode", kUpdated}, {"version", "1.3.2"}, {"name", "Poker"}})}});
};

TEST_F(ModuleUpdateTest, AForegroundUpdateIsOfferedInstalledAndCleanedUp)
{
    start({.kind = kPlatformAndroid});
    announce({{"801", inDialog()}});
    EXPECT_EQ(server.requests().back().body,
        R"(api={"apkVersion":1069,"gid":"tuvo2100002","scrVersion":{"0":1069,"2":0,"203":0,"208":0,"801":10}})");
    ASSERT_TRUE(updates().hasModUpdate(Texas));
    act([] { updates().showModUpdate(Texas); });
    advance(300);
    EXPECT_TRUE(shows("has an update (2.00KB)"));

    press(kEnterKey);
    EXPECT_EQ(installed(), "11 p1 p2");
    EXPECT_FALSE(dialogIsOpen());
    EXPECT_FALSE(updates().hasModUpdate(Texas));
    for (const auto* leftover : {"p1.zip", "p2.zip", "801"})
        EXPECT_FALSE(fs::exists(downloads() / leftover)) << leftover;
}

TEST_F(ModuleUpdateTest, ABackgroundUpdateIsInForceAfterTheNextStart)
{
    start();
    update(inBackground());
    EXPECT_FALSE(dialogIsOpen());
    EXPECT_EQ(installed(), "10 - -");

    start();
    EXPECT_EQ(installed(), "11 p1 p2");
    EXPECT_FALSE(fs::exists(downloads() / "801"));
    const Json saved = Json::parse(checkstring(host->callsOf("SaveDict").at(0)["value"]));
    EXPECT_EQ(saved,
        (Json{{"801",
            {{"step", "finish"}, {"name", "p2.zip"}, {"zipFilePath", downloads() / "p2.zip"},
                {"zipDir", downloads() / "801/"}, {"md5", md5(secondArchive)},
                {"copyDir", services().files().folder(platform::Storage::Update) / ""},
                {"updateBackgroundCopy", false}, {"updateVersionCode", kBuiltIn},
                {"msgStr", "拷贝完成 更新状态为 finish"}}}}));
}

TEST_F(ModuleUpdateTest, APowerCutBeforeAnyHostCommandIsMadeUpFor)
{
    for (const Json& module : {inDialog(), inBackground()}) {
        int cuts = 0;
        do {
            startAfresh();
            commandsUntilPowerCut = ++cuts;
            try {
                update(module);
            } catch (const PowerCut&) {
            }
            if (std::exchange(commandsUntilPowerCut, 0) > 0)
                break;
            start();
            EXPECT_THAT(installed(), testing::AnyOf("10 - -", "10 p1 p1", "11 p1 p2")) << cuts;
            const bool hasFirstPatch = asset("first") == "p1" && loadModCache()[Texas].name == "p2.zip";
            if (version() == kBuiltIn) {
                update(module);
                if (hasFirstPatch) {
                    EXPECT_THAT(fetchedInThisRun(), testing::Not(testing::Contains("p1.zip"))) << cuts;
                }
                start();
            }
            EXPECT_EQ(installed(), "11 p1 p2") << module["stype"] << " cut at " << cuts;
        } while (!HasFailure());
        EXPECT_GT(cuts, 10);
    }
}

TEST_F(ModuleUpdateTest, ABadPatchIsShownAsFailedAndAGoodOneFollowsInTheNextRun)
{
    const std::string hostile = zipOf({{"both", "evil"}, {"../../evil", "evil"}});
    const std::pair<std::string_view, std::function<void(Json&)>> cases[] = {
        {"is damaged", [](Json& patch) { patch["md5"] = md5("other"); }},
        {"is damaged", [](Json& patch) { patch.erase("md5"); }},
        {"is damaged", [&](Json&) { server.reply("/p2.zip", {secondArchive.substr(0, 40)}); }},
        {"could not be unpacked", [&](Json& patch) { patch = publish(2, hostile); }},
        {"could not be downloaded", [&](Json&) { server.reply("/p2.zip", {.status = 404}); }},
        {"could not be downloaded", [](Json& patch) { patch["name"] = "../evil"; }},
    };
    for (const auto& [message, spoil] : cases) {
        SCOPED_TRACE(message);
        startAfresh();
        Json module = inDialog();
        spoil(secondPatch(module));
        update(module);
        EXPECT_TRUE(shows(message));
        EXPECT_EQ(installed(), "10 p1 p1");
        EXPECT_FALSE(fs::exists(dataFolder() / "evil"));
        press(kEnterKey);
        EXPECT_FALSE(dialogIsOpen());
        EXPECT_FALSE(updates().hasModUpdate(Texas));

        start();
        update(inDialog());
        EXPECT_EQ(fetchedInThisRun(), Names{"p2.zip"});
        EXPECT_EQ(installed(), "11 p1 p2");
    }
}

TEST_F(ModuleUpdateTest, ADownloadCutInTheMiddleLeavesNothingBehind)
{
    start();
    announce({{"801", inDialog()}});
    server.reply("/p1.zip", {.body = firstArchive, .stall = true});
    act([] { updates().showModUpdate(Texas); });
    advance(300);
    {
        const Runtime::EventScope event;
        g_NativeEvent->injectKey(kEnterKey);
    }
    ASSERT_EQ(fetchedInThisRun(), Names{"p1.zip"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.requests().back().path != "/p1.zip" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();

    start();
    EXPECT_EQ(installed(), "10 - -");
    for (const auto& file : fs::directory_iterator(downloads()))
        EXPECT_FALSE(file.path().filename().string().starts_with("p1")) << file;
    update(inDialog());
    EXPECT_EQ(installed(), "11 p1 p2");
}

TEST_F(ModuleUpdateTest, ADebugBuildKeepsTheArchivesAndShowsItsSteps)
{
    settings.project.DEBUG = 1;
    start();
    update(inBackground());
    EXPECT_TRUE(fs::exists(downloads() / "p1.zip"));
    start();
    advance(300);
    EXPECT_TRUE(shows("801 拷贝成功"));
}

TEST_F(ModuleUpdateTest, PatchesLostWithAFailedUnpackAreFetchedAgain)
{
    Json module = inBackground();
    secondPatch(module)["md5"] = md5("other");
    start();
    update(module);
    start();
    EXPECT_EQ(installed(), "10 - -");

    update(inBackground());
    EXPECT_EQ(fetchedInThisRun(), (Names{"p1.zip", "p2.zip"}));
    start();
    EXPECT_EQ(installed(), "11 p1 p2");
}

TEST_F(ModuleUpdateTest, AFailedCopyIsTriedAgainWithoutADownload)
{
    start();
    update(inBackground());
    const fs::path obstacle = dataFolder() / "update/both";
    fs::create_directory(obstacle);
    start();
    EXPECT_EQ(installed(), "10 - -");
    fs::remove(obstacle);
    start();
    EXPECT_EQ(installed(), "11 p1 p2");

    startAfresh();
    fs::create_directory(obstacle);
    update(inDialog());
    EXPECT_TRUE(shows("File 1 could not be installed."));
    fs::remove(obstacle);
    start();
    update(inDialog());
    EXPECT_EQ(fetchedInThisRun(), Names{"p2.zip"});
    EXPECT_EQ(installed(), "11 p1 p2");
}

TEST_F(ModuleUpdateTest, BackCancelsADownloadUnlessTheUpdateIsForced)
{
    for (const bool forced : {false, true}) {
        startAfresh();
        Json module = inDialog();
        module["type"] = forced ? "2" : "3";
        announce({{"801", module}});
        host->answer("httpGetFile");
        act([] { updates().showModUpdate(Texas); });
        press(kEnterKey);
        EXPECT_TRUE(shows("Downloading file 1 (1024Byte)"));
        press(kEnterKey);
        EXPECT_EQ(fetchedInThisRun(), Names{"p1.zip"});
        press(kBackKey);
        EXPECT_EQ(dialogIsOpen(), forced);

        // The desktop's host finishes a download even when it has been cancelled.
        platform::writeFile(downloads() / "p1.zip", firstArchive);
        endDownload(1);
        EXPECT_EQ(asset("first"), forced ? "p1" : "-");
        if (forced) {
            endDownload(0);
            EXPECT_TRUE(shows("The connection timed out."));
            EXPECT_TRUE(updates().hasModUpdate(Texas));
        }
    }
}

TEST_F(ModuleUpdateTest, TheHallGoesBeforeTheGames)
{
    const Json patch =
        publish(7, zipOf({{"config.json", R"({"versionCode": 1070, "versionName": "1.7.0"})"}}));
    const Json hall = {
        {"moduleId", 0}, {"type", "3"}, {"stype", "1"}, {"restart", "1"}, {"info", Json::array({patch})}};
    start();
    announce({{"0", hall}, {"801", inDialog()}});
    EXPECT_FALSE(updates().hasModUpdate(Texas));
    start();
    EXPECT_EQ(version(ModleConfig::Hall), 1070);
    EXPECT_EQ(g_ProjectConfig->versionName, "1.7.0");
}

TEST_F(ModuleUpdateTest, MalformedModulesAreDropped)
{
    const Json faults[] = {{{"moduleId", 802}}, {{"type", 1}}, {{"stype", nullptr}}, {{"restart", true}},
        {{"info", "none"}}, {{"info", Json::array()}}, {{"info", {1, Json{{"name", "no size"}}}}}};
    Json chess = inDialog();
    chess["moduleId"] = ModleConfig::Chess;
    for (const Json& fault : faults) {
        Json module = inDialog();
        module.update(fault);
        const ModUpdateConfig config = readModUpdateConfig({{"801", module}, {"208", chess}, {"x", 5}});
        EXPECT_THAT(config, testing::ElementsAre(testing::Key(ModleConfig::Chess))) << fault;
    }
}

TEST(UpdateSize, TheUnitsBeginAboveTheirOwnSize)
{
    const std::pair<int64_t, std::string_view> cases[] = {
        {1024, "1024Byte"}, {1025, "1.00KB"}, {1024 * 1024, "1024.00KB"}, {2'621'440, "2.50MB"}};
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(UpdateUtil::formatSize(bytes), shown);
}

} // namespace
} // namespace gamehall
