#include "VeskEngine/core/Dict.h"
#include "hall/common/native/NativeTerminal.h"
#include "hall/gameData/DataManager.h"
#include "hall/gameData/PropInfo.h"
#include "hall/gameData/UserInfo.h"
#include "platform/host/LinuxHost.h"
#include "support/Cjk.h"
#include "support/HallFixture.h"

namespace gamehall {
namespace {

using GameData = HallFixture;

TEST_F(GameData, TheUserTakesOnlyItsOwnFieldsFromAServersRecord)
{
    UserInfo& user = *g_UserInfo;
    user.syncData({{"mid", "12"}, {"money", "12.5"}, {"nick", "Ann"}, {"register", 1}, {"nickName", "Bob"},
        {"login_type", 1}});
    user.syncData({{"diamond", 5'000'000'000}});
    user.syncData("nonsense");

    const Json info = user.getBaseInfo();
    EXPECT_EQ(info["mid"], 12);
    EXPECT_EQ(info["money"], 13);
    EXPECT_EQ(info["diamond"], 5'000'000'000);
    EXPECT_EQ(info["register"], 1);
    EXPECT_EQ(info["nickName"], "Ann");
    EXPECT_EQ(info["appid"], 2100002);
    EXPECT_EQ(info["loginType"], "");
    EXPECT_FALSE(user.isLogin());

    user.setLoginType(0);
    EXPECT_TRUE(user.isLogin());
    user.reset();
    EXPECT_FALSE(user.isLogin());
    EXPECT_EQ(user.getMoney(), 0);
}

TEST_F(GameData, TheGoodsAreNamedInTheEditionsWords)
{
    using namespace PropInfo;
    const std::pair<int, std::optional<std::string>> names[] = {{PhoneTicket, "Phone credit"},
        {Diamond, "Diamonds"}, {DiamondNew, "Diamonds"}, {Gold, "Coins"}, {7, std::nullopt}};
    for (const auto& [type, name] : names) {
        EXPECT_EQ(PropNameMap(type), name) << type;
        EXPECT_FALSE(hasCjk(PropNameMap(type).value_or(""))) << type;
    }
}

TEST_F(GameData, SecretsStayOutOfTheDebugLog)
{
    g_ProjectConfig->DEBUG = 1;
    g_UserInfo->syncData({{"nick", "Ann"}, {"ssid", "s3cret"}});
    g_UserInfo->dumpInfo();
    host().send("onSDKLoginResult_", {{"params", {{"access_token", "s3cret"}}}});

    EXPECT_EQ(log.count("Ann"), 1);
    EXPECT_EQ(log.count("s3cret"), 0);
}

TEST_F(GameData, SavedDataBelongsToItsUserAndKeepsTheRecordsOtherKeys)
{
    const Json newer = {{"seen", true}};
    g_UserInfo->syncData({{"mid", "../12"}});
    g_DataManager->saveDataByKey("hall", "newer", newer);
    restartHall();
    g_DataManager->saveData("hall", {{"volume", 3}});
    restartHall();

    EXPECT_TRUE(Dict("0hall").load());
    EXPECT_EQ(g_DataManager->loadDataByKey("hall", "newer").value_or(Json()), newer);
    EXPECT_EQ(g_DataManager->loadData("hall").value_or(Json())["volume"], 3);
    g_UserInfo->mid = 12;
    EXPECT_FALSE(g_DataManager->loadData("hall"));

    EXPECT_THROW(g_DataManager->loadData(""), std::invalid_argument);
    EXPECT_THROW(g_DataManager->saveData("hall", 3), std::invalid_argument);
}

TEST_F(GameData, TheRoomListIsTheFirstFiveLevelsCheapestFirst)
{
    Json levels;
    for (const int chip : {50, 10, 200, 20, 5, 1, 2})
        levels.push_back({{"base_chip", std::to_string(chip)}});
    std::vector<int64_t> chips;
    for (const RoomLevel& level : g_DataManager->setRoomList({{"info", {{"levels", levels}}}}))
        chips.push_back(level.base_chip);
    EXPECT_EQ(chips, (std::vector<int64_t>{5, 10, 20, 50, 200}));

    const auto& byKey = g_DataManager->setRoomList(
        Json::parse(R"({"info": {"levels": {"12": {"min_money": -1}, "13": "broken"}}})"));
    ASSERT_EQ(byKey.size(), 1u);
    EXPECT_EQ(byKey[0].level, 12);
    EXPECT_TRUE(byKey[0].isShort(0));
    EXPECT_FALSE(byKey[0].isShort(1));

    EXPECT_TRUE(g_DataManager->setRoomList({{"status", 1}}).empty());
}

TEST(HallConfiguration, ListsAreOrderedBySortAndBrokenEntriesAreDropped)
{
    const HallConfig config = readHallConfig(Json::parse(R"({"appgames": 7, "toolbar": [
        {"id": 3, "sort": 3}, {"id": 1, "sort": 1, "lists": [{"id": 11}]}, {"id": 2, "sort": "2"}, null]})"));
    ASSERT_EQ(config.toolbar.size(), 3u);
    EXPECT_EQ(config.toolbar[0].lists.at(0).id, 11);
    EXPECT_EQ(config.toolbar[1].id, 2);
    EXPECT_TRUE(config.appgames.empty());

    EXPECT_EQ(SelectedGame({.id = 801}).bgFile, "hall/bg/801.png");
    EXPECT_FALSE(SelectedGame({.id = 801, .icon = "http://pictures.test/801"}).bgFile);
}

TEST_F(GameData, DeviceQueriesReadTheHostsAnswerLenientlyAndTheDesktopAsksNobody)
{
    host().clearRequests();
    EXPECT_TRUE(NativeTerminal::isNetWorkAvailable());
    EXPECT_TRUE(NativeTerminal::isSDCardWritable());
    EXPECT_TRUE(NativeTerminal::getSystemTime());
    EXPECT_TRUE(host().requests().empty());

    restartHall({.kind = kPlatformAndroid});
    const std::pair<std::string_view, int> networks[] = {
        {R"({"network_type": "1"})", 1}, {R"({"network_type": 3})", 3}, {"{}", -1}, {"", -1}, {"[5]", -1}};
    for (const auto& [answer, type] : networks) {
        host().answer("getNetWorkTypeForScr", answer);
        EXPECT_EQ(NativeTerminal::getNetWorkType(), type) << answer;
    }
    host().answer("getSDCardStateForScr", {{"sdcard_state", 2}});
    EXPECT_FALSE(NativeTerminal::isSDCardWritable());
    EXPECT_EQ(NativeTerminal::getInternalSdcardPath(), "");
    EXPECT_FALSE(NativeTerminal::getSystemTime());
}

TEST_F(GameData, TheDesktopsHostReportsTheBuildsVersionAsItsOwn)
{
    // The scripted host stays alive for the fixture.
    const auto scripted = services().setHost(std::make_unique<platform::LinuxHost>(services()));
    DeviceInfo& device = g_DataManager->getDeviceInfo();
    device.syncNativeData();
    const ProjectConfig build;
    EXPECT_EQ(device.versionName, build.versionName);
    EXPECT_EQ(device.versionCode, build.versionCode);
    EXPECT_EQ(device.productName, "gamehall");
}

} // namespace
} // namespace gamehall
