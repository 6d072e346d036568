#include "config/ActivitySkipConfig.h"
#include "config/ChannelConfig.h"
#include "config/Endpoints.h"
#include "config/KeysConfig.h"
#include "config/ModleConfig.h"
#include "config/Scenes.h"
#include "support/HallFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Config : public HallFixture {
protected:
    Settings loadUserFile(std::string_view content)
    {
        const auto file = dataFolder() / "mine.json";
        platform::writeFile(file, content);
        return loadSettings(services().files().assetFolder() / "settings.json", file);
    }
};

TEST_F(Config, TheShippedSettingsReachNothingBeyondThisMachine)
{
    std::vector<std::string> urls = {settings.eventServer, settings.crashServer};
    for (const auto environment : {kVerOnline, kVerPrePublish, kVerTest}) {
        const ServerList servers = DefaultServerConfig(environment).value();
        const UpdateEndpoints update = UpdateConfig(environment).value();
        urls.insert(urls.end(),
            {servers.cdn, SystemConfig(environment)->FEEDBACK_URL, update.PATCH_URL, update.VERSION_URL,
                update.SUBMOD_URL});
        for (const ServerAddress& server : servers.hall)
            EXPECT_EQ(server.ip, "127.0.0.1");
    }
    EXPECT_THAT(urls, testing::Each(StartsWith("http://127.0.0.1:")));
}

TEST_F(Config, AUsersFileChangesOnlyWhatItNames)
{
    const std::string shippedRoomKey = settings.roomKey;
    settings = loadUserFile(R"({"project": {"appid": 1103012, "guidTest": "ann"}, "environments": {
        "online": {"hallHost": "hall.test", "contentServer": "http://cdn.test", "webServer": "http://web.test"},
        "prepublish": {"webServer": "http://pre.test"}}})");
    restartHall();

    EXPECT_EQ(g_ProjectConfig->appid, 1103012);
    EXPECT_EQ(g_ProjectConfig->guidTest, "ann");
    EXPECT_EQ(g_Settings->roomKey, shippedRoomKey);
    const auto online = DefaultServerConfig(kVerOnline)->hall;
    ASSERT_EQ(online.size(), 10u);
    EXPECT_EQ(online.back(), (ServerAddress{"hall.test", 7030}));

    // The pre-release has its own pages, but production's files and updates.
    EXPECT_EQ(
        SystemConfig(kVerPrePublish)->FEEDBACK_URL, "http://pre.test/tvhall/tv_hall_pre/static/feedback");
    EXPECT_EQ(DefaultServerConfig(kVerPrePublish)->cdn, "http://cdn.test/tvhall/cdn/tv.hall.pre.json");
    EXPECT_EQ(UpdateConfig(kVerPrePublish)->SUBMOD_URL,
        "http://web.test/tvhall/tv_hall_online/index.php?action=submod.getSubmodConfig");
    EXPECT_FALSE(SystemConfig("staging"));
}

TEST_F(Config, ABadSettingsFileIsRefusedInOneLineThatNamesTheFault)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "mine.json"},
        {"{\n\"roomKey\": \n", "mine.json"},
        {"[]", "must be an object"},
        {R"({"event\nServer": 1})", "there is no setting"},
        {R"({"eventServer": "file:///etc"})", "\"eventServer\" must be"},
        {R"({"reportKey": "short"})", "\"reportKey\" must be"},
        {R"({"roomKey": "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"})", "\"roomKey\" must be"},
        {R"({"environments": {"test": {"hallHost": 7}}})", "\"environments.test.hallHost\" must be"},
        {R"({"project": {"verType": "staging"}})", "\"project.verType\" must be"},
        {R"({"project": {"appid": 99999999999}})", "\"project.appid\" must be"},
        {R"({"project": {"simulate": 1}})", "\"project.simulate\" must be"},
    };
    for (const auto& row : cases) {
        EXPECT_THAT([&] { loadUserFile(row.first); },
            testing::ThrowsMessage<SettingsError>(
                testing::AllOf(HasSubstr(row.second), Not(HasSubstr("\n")))))
            << row.first;
    }
    EXPECT_THROW(loadSettings(dataFolder() / "missing.json"), SettingsError);
    EXPECT_THROW(loadSettings(dataFolder()), SettingsError);
    EXPECT_THAT([] { loadSettings("/dev/zero"); },
        testing::ThrowsMessage<SettingsError>(HasSubstr("/dev/zero: the file is longer than")));
}

TEST_F(Config, AChannelWithoutARowHasNoFeaturesAndClientTypeZero)
{
    EXPECT_EQ(g_ChannelConfig->current().clientType, 169);
    g_ProjectConfig->appid = 1103026;
    EXPECT_EQ(g_ChannelConfig->find(1103026), nullptr);
    EXPECT_EQ(g_ChannelConfig->current().clientType, 0);
    EXPECT_FALSE(g_ChannelConfig->current().hasHostLogin());
}

TEST(ActivityJumps, AnUnknownDescriptionFallsBackToTheTargetsDefault)
{
    using ActivitySkipConfig::find;
    EXPECT_EQ(find("store", "prop")->modelId, ModleConfig::PropMarket);
    EXPECT_EQ(find("store", "hats")->modelId, ModleConfig::GoldMarket);
    EXPECT_EQ(find("store", "")->scene->path, Scenes::MarketScene.path);
    EXPECT_EQ(find("texas", "hall")->desc, "hall");
    EXPECT_EQ(find("texas", "quickStart")->desc, "");
    EXPECT_FALSE(find("Activity", "Questionnaire"));
    EXPECT_FALSE(find("", ""));
}

TEST(HallKeyMap, EveryNeighbourIsAnEntryOfTheSameScreen)
{
    const KeysMap map = hallKeysMap();
    EXPECT_EQ(map.size(), 38u);
    for (const auto& [entry, config] : map) {
        for (const auto neighbour : {config.left, config.right, config.top, config.bottom})
            EXPECT_TRUE(!neighbour || (map.contains(*neighbour) && *neighbour / 100 == entry / 100)) << entry;
    }
}

} // namespace
} // namespace gamehall
