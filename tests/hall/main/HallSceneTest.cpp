#include "hall/main/HallScene.h"

#include "Rivulon/ImageCacheManager.h"
#include "Rivulon/ProjectConfig.h"
#include "Rivulon/TVHandler/KeyManager.h"
#include "config/KeysConfig.h"
#include "config/Settings.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/event/Event.h"
#include "hall/gameData/DataManager.h"
#include "hall/global/GlobalManager.h"
#include "hall/main/HallSceneCtr.h"
#include "hall/main/HallSceneUI.h"
#include "hall/market/payScene/PaySceneData.h"
#include "hall/redPacket/RedPacketSendSceneCtr.h"
#include "hall/socket/HallSocketCMD.h"
#include "platform/input/ImeEditor.h"
#include "support/HallSceneFixture.h"

#include <fstream>

#include <gmock/gmock.h>

namespace gamehall {
namespace {

constexpr SceneEntry<> kLobby{"test/lobby"};
constexpr SceneEntry<std::optional<HallLoginResult>> kRoom{"test/room"};

struct FakeLobby : GameScene {};

struct FakeRoom : GameScene {
    explicit FakeRoom(const std::optional<HallLoginResult>& data)
        : login(data)
    {
    }
    bool isGameRoom() const override { return true; }

    std::optional<HallLoginResult> login;
};

struct FakeGame : GameModule {
    SceneConfig getMainScene() const override { return kLobby; }
    SceneConfig getRoomScene(std::optional<HallLoginResult> login) const override
    {
        return kRoom.with(login);
    }
    void offerCoins(int level, int64_t) override { offeredFor = level; }

    std::optional<int> offeredFor;
};

/// The hall with a game of blank scenes in the place of poker.
class HallWithGame : public HallSceneFixture {
protected:
    HallWithGame()
    {
        g_Director->registerScene<FakeLobby>(kLobby);
        g_Director->registerScene<FakeRoom>(kRoom);
        g_GameRegistry->at(ModleConfig::Texas).load = [](GameHost&) -> GameModule* {
            return create<FakeGame>();
        };
    }

    void open(int gameId)
    {
        inApp([&] { g_GlobalManager->onGameClick(gameId); });
        advance(kFadeInMs);
    }
    void jump(const Json& request)
    {
        inApp([&] { host().send("onActivityEvent", request); });
        advance(kFadeInMs);
    }
    void push(int32_t cmd, const Json& message)
    {
        peer.send(wire::PacketWriter(cmd).writeString(message.dump()));
        settle();
    }
    void hallLogin(const HallLoginResult& login)
    {
        inApp([&] { events().dispatch(HallSocketCMD::HALL_LOGIN_SUCCESS, login); });
    }
    void notice(const Json& first)
    {
        answer(PHPCMD::PHP_GET_NOTICE, {{"data", {first, {{"content", "2nd"}}}}});
    }
};

TEST_F(HallWithGame, AQuickStartWaitsForTheLevelsAndNeedsACoin)
{
    enterHall(Json::array(), 0);
    press(kEnterKey);
    const auto* game = typeOf<FakeGame>(g_GlobalManager->getGame(ModleConfig::Texas));
    EXPECT_FALSE(game->offeredFor);

    answer(PHPCMD::PHP_GAME_LEVEL_LIST, Json::parse(R"({"levels": [
        {"level": 9, "base_chip": 50, "min_money": 1000}, {"level": 4, "base_chip": 10, "min_money": -1}]})"));
    EXPECT_EQ(game->offeredFor, 4);
    EXPECT_EQ(scene(), "HallScene");

    g_UserInfo->setMoney(1);
    press(kEnterKey);
    EXPECT_EQ(scene(), "FakeRoom");
    EXPECT_FALSE(g_Director->checkStack(Scenes::HallScene));
}

TEST_F(HallWithGame, AUserWhoIsStillSeatedReturnsToTheTable)
{
    enterHall();
    hallLogin({});
    hallLogin({.gameInfo = {.gameId = ModleConfig::DDZ}});
    hallLogin({.gameInfo = {.gameId = ModleConfig::SCMJ}, .matchInfo = {.matchId = 3}});
    EXPECT_EQ(scene(), "HallScene");

    const HallLoginResult seated{.gameInfo = {.gameId = ModleConfig::Texas, .roomId = 12}};
    hallLogin(seated);
    ASSERT_EQ(scene(), "FakeRoom");
    EXPECT_EQ(typeOf<FakeRoom>(g_Director->getRunningScene())->login, seated);
}

TEST_F(HallWithGame, ARebuiltHallHasItsMenusAndAsksForNothing)
{
    enterHall(Json::parse(R"([{"id": 6000000, "title": "More"}])"));
    const size_t listeners = events().listenerCount();
    pressSlowly({kUpKey});
    inApp([] { g_Director->replaceScene(Scenes::HallScene); });
    EXPECT_TRUE(shows("More") && shows("Ann"));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kQuickStart);
    EXPECT_EQ(events().listenerCount(), listeners);
}

TEST_F(HallWithGame, TheLoginBringsTheSavedSoundSettingsAndANoticeForOldHands)
{
    g_UserInfo->mid = kMid;
    g_DataManager->saveData("audioSetting", {{"audio", 1}, {"music", 0}});
    enterHall();
    EXPECT_TRUE(g_AudioManager->isEffectPause());
    EXPECT_FALSE(g_AudioManager->isMusicPause());

    for (const int isNew : {1, 0}) {
        g_UserInfo->register_ = isNew;
        answer(PHPCMD::GET_HALL_CONFIG, {{"hallinfo", Json::object()}});
        EXPECT_EQ(webRequests(PHPCMD::PHP_GET_NOTICE).empty(), isNew == 1);
    }
}

TEST_F(HallWithGame, ANoticeFollowsItsLatestJumpCode)
{
    enterHall();
    notice({{"content", "Nothing"}, {"roleFile", "../x.png"}});
    press(kEnterKey);
    EXPECT_EQ(scene() + dialog(), "HallScene");

    notice({{"content", "Old"}});
    notice({{"content", "New"}, {"jump_code", "801"}, {"ignoreBack", true}});
    pressSlowly({kBackKey});
    EXPECT_TRUE(shows("New") && !shows("2nd"));
    press(kEnterKey);
    EXPECT_EQ(scene(), "FakeLobby");
    notice({{"content", "Too late"}});
    EXPECT_EQ(dialog(), "");
}

TEST_F(HallWithGame, TheLauncherSaysWhyAGameDoesNotOpen)
{
    enterHall();
    open(ModleConfig::Chess);
    EXPECT_TRUE(shows("not installed"));
    host().answer("getGameFirstLoadStatus", {{"status", 1}});
    open(ModleConfig::Texas);
    EXPECT_TRUE(shows("still being unpacked"));
    EXPECT_FALSE(g_GlobalManager->gameIsLoaded(ModleConfig::Texas));

    host().answer("getGameFirstLoadStatus", {{"status", 4}});
    open(ModleConfig::Texas);
    inApp([] { g_Director->popScene(); });
    host().clearRequests();
    open(ModleConfig::Texas);
    EXPECT_EQ(scene(), "FakeLobby");
    EXPECT_TRUE(host().callsOf("getGameFirstLoadStatus").empty());
}

TEST_F(HallWithGame, AGameIsLoadedOnceUntilItIsReleased)
{
    enterHall();
    const Ref<GameModule> poker = g_GlobalManager->loadTexas();
    EXPECT_EQ(g_GlobalManager->loadTexas(), poker.get());
    EXPECT_EQ(g_GlobalManager->loadGame(ModleConfig::Userinfo), nullptr);
    EXPECT_THROW(g_GlobalManager->loadChess(), std::runtime_error);
    EXPECT_FALSE(g_GlobalManager->gameIsLoaded(ModleConfig::Chess));

    g_GlobalManager->releaseGame();
    EXPECT_FALSE(poker || g_GlobalManager->gameIsLoaded(ModleConfig::Texas));
    EXPECT_NE(g_GlobalManager->loadTexas(), nullptr);
}

TEST_F(HallWithGame, TheActivityCentreJumpsToScreensGamesAndPlacesInGames)
{
    enterHall();
    const auto handedOn = listenTo(g_Event->kActivityGotoEvent);
    jump({{"target", "nowhere"}});
    jump({{"target", "store"}, {"desc", "prop"}});
    EXPECT_TRUE(shows("Store"));
    jump({{"target", "ddz"}});
    EXPECT_TRUE(shows("could not be loaded"));

    jump({{"target", "texas"}, {"desc", "blindx"}, {"blind", "5-10"}});
    jump({{"target", "texas"}, {"desc", "hall"}});
    EXPECT_EQ(scene(), "FakeLobby");
    ASSERT_EQ(handedOn->size(), 1u);
    EXPECT_EQ(handedOn->front().action, "blindx");
    EXPECT_EQ(handedOn->front().oridata["blind"], "5-10");

    inApp([&] { host().send("onActivityClosed"); });
    EXPECT_EQ(webRequests(PHPCMD::PHP_GET_USERINFO).size(), 1u);
    jump({{"target", "lobby"}});
    answer(PHPCMD::PHP_GET_USERINFO, {{"money", 777}});
    EXPECT_TRUE(shows("777"));
}

TEST_F(HallWithGame, PushesShowABannerAndPaymentsAddCoins)
{
    enterHall();
    push(0x7850, "no object");
    push(0x7850, {{"mtype", 10002}, {"content", "Not this"}});
    push(0x7850, {{"content", "Hello all"}});
    advance(1000);
    EXPECT_TRUE(shows("Hello all") && !shows("Not this"));

    for (const auto& [type, coins] : {std::pair{1, 1}, {4, 7000}}) {
        const Json payment = {{"cur_money", coins}, {"gold", 2000}};
        peer.send(wire::PacketWriter(0x7052).writeShort(type).writeString(payment.dump()));
        advance(600);
        EXPECT_EQ(shows("2000 chips,Congratulation! Pay success."), type == 4);
        EXPECT_TRUE(shows(type == 4 ? "7,000" : "5,000"));
    }
}

TEST_F(HallWithGame, ARedPacketRollsTheCoinsOnlyOutsideARoom)
{
    enterHall();
    const auto rolls = listenTo(g_Event->kRedPacketAninPlayMoveMoney);
    const auto redPacket = [&](const Json& coins) {
        push(0x7850, {{"mtype", 10001}, {"info", {{"pNum", coins}, {"pid", 1}}}});
        advance(5000);
    };
    redPacket("100");
    redPacket(-5);
    redPacket(std::numeric_limits<int64_t>::max());
    inApp([] { g_Director->replaceScene(kRoom); });
    redPacket(20);
    EXPECT_EQ(g_UserInfo->money, 5120);
    ASSERT_EQ(rolls->size(), 1u);
    EXPECT_EQ(rolls->front().startMoney, 5000);
}

TEST_F(HallWithGame, AReceivedRedPacketRainsPacketsThenPoursItsCoinsAndBackEndsIt)
{
    enterHall();
    const auto rolls = listenTo(g_Event->kRedPacketAninPlayMoveMoney);
    auto finishes = std::make_shared<int>(0);
    events().registerListener(
        g_Event->kRedPacketAninPlayFinish, g_TVSocket.get(), [finishes] { ++*finishes; });
    const auto redPixels = [&] {
        const platform::Bitmap screen = pixels();
        return std::ranges::count_if(screen.pixels,
            [](platform::Pixel pixel) { return pixel.r > 170 && pixel.g < 90 && pixel.b < 90; });
    };
    const auto before = redPixels();
    const Json tip = {{"hallMsg", "Lucky you!"}, {"roomMsg", "In the room"}};
    push(0x7850,
        {{"mtype", 10001},
            {"info", {{"tip", tip}, {"pNum", "2500"}, {"fromNick", "Bartholomew<script>"}, {"pid", 1}}}});
    runFrames(10);
    EXPECT_TRUE(shows("Lucky you!") && shows("+2,500") && shows("From Bart"));
    EXPECT_FALSE(shows("<script>"));
    EXPECT_GT(redPixels(), before + 5000);
    EXPECT_THAT(soundsPlayed, testing::Contains(testing::HasSubstr("redpacketAnim")));
    EXPECT_EQ(g_UserInfo->money, 7500);
    EXPECT_TRUE(rolls->empty());

    // The coins fly out of the open packet, and the toolbar hears how many.
    advance(1300);
    ASSERT_EQ(rolls->size(), 1u);
    EXPECT_EQ(rolls->front().startMoney, 5000);
    EXPECT_EQ(rolls->front().addMoney, 2500);

    // Back ends the receipt and reaches nothing else; then the hall has its keys again.
    press(kBackKey);
    EXPECT_EQ(*finishes, 1);
    EXPECT_FALSE(shows("+2,500"));
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(scene(), "HallScene");

    // The notice goes after one showing of 6 s, not the banner's usual 15 s; the receivers panel still tells
    // it.
    EXPECT_EQ(std::ranges::count(texts(), "Lucky you!"), 2);
    advance(5500);
    EXPECT_EQ(std::ranges::count(texts(), "Lucky you!"), 1);
}

TEST_F(HallWithGame, ARedPacketPlaysItsReceiptToTheEndAndALaterOneTakesOver)
{
    enterHall();
    auto finishes = std::make_shared<int>(0);
    events().registerListener(
        g_Event->kRedPacketAninPlayFinish, g_TVSocket.get(), [finishes] { ++*finishes; });
    const auto redPacket = [&](const char* from) {
        push(0x7850, {{"mtype", 10001}, {"info", {{"pNum", 100}, {"fromNick", from}, {"pid", "1"}}}});
    };
    // Those that come together play one receipt, of what they hold in all.
    redPacket("Ann");
    redPacket("Bob");
    redPacket("Bob");
    runFrames(2);
    EXPECT_EQ(*finishes, 0);
    EXPECT_TRUE(shows("+300") && shows("From 2 players"));
    EXPECT_FALSE(shows("From Bob") || shows("From Ann") || shows("+100"));
    redPacket("Cy");
    runFrames(2);
    EXPECT_EQ(*finishes, 1);
    EXPECT_TRUE(shows("+100") && shows("From Cy"));
    EXPECT_FALSE(shows("+300") || shows("From 2 players"));
    advance(4600);
    EXPECT_EQ(*finishes, 2);
    EXPECT_FALSE(shows("From Cy"));
    EXPECT_EQ(g_UserInfo->money, 5400);
    redPacket("Dee");
    redPacket("Dee");
    runFrames(2);
    EXPECT_TRUE(shows("+200") && shows("From Dee"));
}

TEST_F(HallWithGame, TheRedPacketKindsOfAReplyAreTheSoundOnesInTheirOrder)
{
    const Json good = {{"hid", 3}, {"name", "Lucky"}, {"money", 500}, {"num", 5}};
    const struct {
        Json info;
        std::vector<int> hids;
    } cases[] = {
        {Json(), {}},
        {{{"list", "none"}}, {}},
        {{{"list", Json::object()}}, {}},
        {{{"list", {nullptr, 7, "x", good}}}, {3}},
        {{{"list",
             {{{"hid", "4"}, {"money", 1}, {"num", 1}}, {{"hid", 0}, {"money", 1}, {"num", 1}},
                 {{"hid", 5}, {"money", -1}, {"num", 1}}}}},
            {4}},
        {{{"list",
             {{{"hid", 6}, {"money", "lots"}, {"num", 1}}, {{"hid", 7}, {"money", 1e300}, {"num", 1}},
                 good}}},
            {3}},
        {{{"list",
             {{{"hid", 8}, {"money", "1e300"}, {"num", 1}}, {{"hid", 9}, {"money", "12.5"}, {"num", 1}},
                 {{"hid", 10}, {"money", 2.0}, {"num", 1}},
                 {{"hid", int64_t{1} << 40 | 7}, {"money", 5}, {"num", 1}},
                 {{"hid", 11}, {"money", "70"}, {"num", 1}}}}},
            {11}},
        // A packet for nobody is no packet.
        {{{"list",
             {{{"hid", 12}, {"money", 5}}, {{"hid", 13}, {"money", 5}, {"num", 0}},
                 {{"hid", 14}, {"money", 5}, {"num", -4}}, {{"hid", 15}, {"money", 5}, {"num", 2.5}},
                 {{"hid", 16}, {"money", 5}, {"num", "many"}}, {{"hid", 17}, {"money", 5}, {"num", 1e300}},
                 {{"hid", 18}, {"money", 5}, {"num", "3"}}}}},
            {18}},
        {{{"list", {good, good, good, good, good}}}, {3, 3, 3, 3}},
    };
    for (const auto& [info, hids] : cases) {
        std::vector<int> read;
        for (const RedPacketKind& kind : readRedPacketKinds(info, 4))
            read.push_back(kind.hid);
        EXPECT_EQ(read, hids) << info;
    }
    const Json hostile = {
        {"list", {{{"hid", 1}, {"money", 1}, {"name", std::string(100'000, 'x')}, {"num", "3"}}}}};
    const RedPacketKind kind = readRedPacketKinds(hostile, 4).at(0);
    EXPECT_LE(kind.name.size(), 60u);
    EXPECT_EQ(kind.num, 3);
}

TEST_F(HallWithGame, TheFeatureScreensOpenFromTheirActivityJumpsAndBackLeavesThem)
{
    enterHall();
    const std::pair<Json, std::string> jumps[] = {
        {{{"target", "about"}}, "AboutScene"},
        {{{"target", "setting"}, {"desc", "head"}}, "UserInfoScene"},
        {{{"target", "setting"}}, "UserInfoScene"},
        {{{"target", "redpacket"}}, "RedPacketSendScene"},
    };
    for (const auto& [request, screen] : jumps) {
        jump(request);
        EXPECT_EQ(scene(), screen) << request;
        press(kBackKey);
        EXPECT_EQ(scene(), "HallScene") << request;
    }
}

TEST_F(HallWithGame, TheProfileSendsATypedNicknameAndOnlyWhatChanged)
{
    enterHall();
    inApp([] { g_Director->runWithScene(Scenes::UserInfoScene, {.type = "head"}); });
    ASSERT_EQ(scene(), "UserInfoScene");
    ASSERT_EQ(g_KeyManager->getCurEntry(), HallKeys::kUserNick);

    // A cancelled edit changes nothing, and Save then just leaves.
    press(kEnterKey);
    services().ime().handle(platform::TextInput{"x"});
    services().ime().handle(platform::KeyInput{platform::kDesktopEscape});
    pressSlowly({kRightKey, kDownKey, kEnterKey});
    EXPECT_TRUE(webRequests(PHPCMD::PHP_UPDATE_USERINFO).empty());
    EXPECT_EQ(scene(), "HallScene");

    inApp([] { g_Director->runWithScene(Scenes::UserInfoScene); });
    press(kEnterKey);
    services().ime().handle(platform::TextInput{" & Co=1"});
    services().ime().handle(platform::KeyInput{platform::kDesktopEnter});
    settle();
    EXPECT_TRUE(shows("Ann & Co=1"));
    pressSlowly({kRightKey, kDownKey, kEnterKey});
    const std::vector<Json> sent = webRequests(PHPCMD::PHP_UPDATE_USERINFO);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["nick"], "Ann & Co=1");
    EXPECT_FALSE(sent[0].contains("sex") || sent[0].contains("icon"));

    // A refusal keeps the screen; the server's acceptance closes it, and the hall takes the name.
    receiveWebReply(PHPCMD::PHP_UPDATE_USERINFO, {{"status", 1}, {"msg", "No."}});
    EXPECT_EQ(scene(), "UserInfoScene");
    answer(PHPCMD::PHP_UPDATE_USERINFO, {{"nick", "Ann & Co=1"}});
    EXPECT_EQ(scene(), "HallScene");
    EXPECT_EQ(g_UserInfo->nick, "Ann & Co=1");
}

TEST_F(HallWithGame, TheRedPacketScreenOpensFromItsJumpAndCopesWithAHugeHostileList)
{
    enterHall();
    jump({{"target", "redpacket"}, {"desc", "send"}});
    ASSERT_EQ(scene(), "RedPacketSendScene");
    EXPECT_TRUE(shows("Loading the red packets"));
    ASSERT_EQ(webRequests(PHPCMD::REDPACKET_LIST).size(), 1u);

    Json list = Json::array();
    for (int index = 0; index < 10'000; ++index)
        list.push_back({{"hid", index % 3 == 0 ? Json("bad") : Json(index)}, {"money", 10},
            {"name", index % 2 ? "[type=text color=ff0000]red[/type]" : "<img src=x>"}, {"num", 2}});
    answer(PHPCMD::REDPACKET_LIST, {{"list", list}});
    EXPECT_TRUE(shows("<img src=x>") && shows("[type=text"));
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kRedPacket1);
    pressSlowly({kLeftKey});
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kRedPacket4);

    // An answer that holds no list says so, with no focus on the screen, and Enter asks again.
    answer(PHPCMD::REDPACKET_LIST, {{"list", "oops"}});
    EXPECT_TRUE(shows("could not be loaded"));
    pressSlowly({kRightKey, kEnterKey});
    EXPECT_EQ(dialog(), "");
    EXPECT_EQ(webRequests(PHPCMD::REDPACKET_LIST).size(), 1u);
    answer(PHPCMD::REDPACKET_LIST, {{"list", Json::array()}});
    EXPECT_TRUE(shows("no red packets"));
    pressSlowly({kEnterKey});
    EXPECT_TRUE(webRequests(PHPCMD::REDPACKET_LIST).empty());
    press(kBackKey);
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(HallWithGame, ARoomEntryCarriesTheKeyOfTheSettingsAndTheUser)
{
    enterHall();
    g_Settings->roomKey = "sesame";
    EXPECT_THROW(g_GlobalManager->requestEnterRoom(-1, 0, {}), std::logic_error);
    inApp([] { g_GlobalManager->requestEnterRoom(801, 3, {}); });
    EXPECT_TRUE(isLoading());

    wire::PacketReader entry(sent().at(0));
    EXPECT_EQ(entry.readInt(), 801);
    EXPECT_EQ(entry.readInt(), 3);
    EXPECT_EQ(entry.readString(), "sesame");
    EXPECT_EQ(Json::parse(entry.readString())["nickName"], "Ann");
}

TEST_F(HallWithGame, AnUpdatesVersionFileHoldsOverTheBuiltInVersion)
{
    const auto file =
        services().files().folder(platform::Storage::Update) / "games/texas/config/GameConfig.json";
    std::filesystem::create_directories(file.parent_path());
    ModuleManager modules;
    EXPECT_EQ(modules.getAllModuleConfig().size(), 5u);
    EXPECT_EQ(modules.getConfigByModuleId(ModleConfig::Texas)->updateVersionCode, 10);
    EXPECT_EQ(modules.getConfigByModuleId(ModleConfig::Userinfo), nullptr);

    g_ProjectConfig->appid = 1103016;
    const std::pair<std::string_view, int> cases[] = {
        {R"({"updateVersionCode": 11, "version": "1.4", "name": ""})", 11}, {"return {}", 0}, {"[]", 0}};
    for (const auto& [text, code] : cases) {
        std::ofstream(file) << text;
        modules.reloadConfig();
        EXPECT_EQ(modules.getConfigByModuleId(ModleConfig::Texas)->updateVersionCode, code) << text;
        EXPECT_EQ(modules.getConfigByModuleId(ModleConfig::Texas)->name, "Texas Hold'em");
    }
    EXPECT_EQ(g_ProjectConfig->appid, 1103016);
}

TEST_F(HallWithGame, TheNewcomerGuideShowsOnceAndPinsTheFocusUntilAGameOpens)
{
    enterHall();
    const auto showGuide = [] { HallScene::running()->getUI()->showNewerView(); };
    inApp(showGuide);
    pressSlowly({kEnterKey, kRightKey});
    inApp(showGuide);
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kQuickStart);
    inApp([] { events().dispatch(g_Event->kEnterGameEvent); });
    press(kRightKey);
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kLobby);
}

TEST_F(HallWithGame, ThePayScreenAsksForItsProductsCode)
{
    enterHall();
    inApp([] { g_Director->runWithScene(Scenes::PayScene, {.name = "Coin bag", .amount = 6, .gid = 31}); });
    EXPECT_TRUE(shows("Coin bag") && shows("Price: ¥6"));
    EXPECT_EQ(webRequests(PHPCMD::PHP_GETMENDRAQRCODE).at(0)["gid"], 31);
    EXPECT_TRUE(shows("Loading the payment code"));
    const std::string url = "http://127.0.0.1:1/code.png";
    answer(PHPCMD::PHP_GETMENDRAQRCODE, {{"url", url}});
    EXPECT_FALSE(shows("Scan the code"));

    // The hint follows the picture: only one that came is to be scanned.
    for (const auto& [status, hint] : {std::pair{0, "could not be loaded"}, {1, "Scan the code"}}) {
        inApp([&] {
            events().dispatch(kOnHttpDownloadImage,
                {{"mDownloadStatus", status}, {"mUrl", url}, {"mSavePath", "/tmp/none.png"}});
        });
        EXPECT_TRUE(shows(hint)) << hint;
    }
    press(kBackKey);
    EXPECT_EQ(scene(), "HallScene");
}

} // namespace
} // namespace gamehall
