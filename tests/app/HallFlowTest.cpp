// From the launch to the logged-in hall, through the driver and against the practice server.
#include "Rivulon/TVHandler/KeyManager.h"
#include "VeskEngine/core/EventDispatcher.h"
#include "config/KeysConfig.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/common/php/PHPCMD.h"
#include "hall/gameData/UserInfo.h"
#include "platform/net/SocketClient.h"
#include "platform/storage/FileIo.h"
#include "server/Protocol.h"
#include "support/DiskSyncs.h"
#include "support/PlayerFixture.h"
#include "support/TcpPeer.h"
#include "wire/Signature.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace gamehall {
namespace {

constexpr std::string_view kNetworkTip = "The server cannot be reached";
/// From the first entry of the "More" menu, "Feedback", past "Sounds", "About" and "Profile" back to the
/// page.
constexpr std::initializer_list<std::string_view> kPastTheMoreMenu = {"down", "down", "down", "down"};

class HallFlow : public PlayerFixture {
protected:
    static int focus() { return g_KeyManager->getCurEntry(); }
    bool isRunning() { return driver().application().isRunning(); }
};

TEST_F(HallFlow, AGuestReachesTheHallAndLeavesItOnEveryPlatform)
{
    for (const PlatformKind platform : {kPlatformWin32, kPlatformAndroid, kPlatformIOS}) {
        SCOPED_TRACE(static_cast<int>(platform));
        startInHall({.options = {.platform = platform}});
        EXPECT_EQ(scene(), "HallScene");
        EXPECT_EQ(dialog(), "");
        EXPECT_TRUE(shows(g_UserInfo->nick.substr(0, 6)) && !g_UserInfo->nick.empty());
        EXPECT_TRUE(shows("10,000"));

        EXPECT_EQ(focus(), HallKeys::kQuickStart);
        // Menu opens the sending of a red packet, and Back gives the focus back to the page.
        press({"left", "down", "menu"});
        EXPECT_EQ(scene(), "RedPacketSendScene");
        press({"back", "right", "right"});
        EXPECT_EQ(scene(), "HallScene");
        EXPECT_EQ(focus(), HallKeys::kLobby);

        // The drop-down is entered, and left sideways by a key that takes the platform's own path.
        press({"up", "down", "left"});
        EXPECT_TRUE(shows("Feedback"));
        press({"down"});
        press(kPastTheMoreMenu);
        EXPECT_EQ(focus(), HallKeys::kQuickStart);
        EXPECT_EQ(driver().stats().missingAssets, 0);

        press({"back"});
        driver().wait(500);
        EXPECT_FALSE(isRunning());
    }
}

TEST_F(HallFlow, TheLaunchWritesTheDevicesIdWithoutWaitingForTheDisk)
{
    // A busy disk takes tens of milliseconds to take a file in, and the first launch waited for it twice on
    // the way to the hall: for the new id of the device, and for the list of cached pictures, which it
    // wrote again although nothing in it had changed.
    const DiskSyncs disk;
    startInHall();
    EXPECT_EQ(disk.onThread(std::this_thread::get_id()), 0);
    driver().wait(100);
    const auto saved = platform::readFile(dataFolder() / "device-id");
    ASSERT_TRUE(saved);
    EXPECT_THAT(*saved, testing::MatchesRegex("[0-9a-f]{32}\n"));
    EXPECT_GT(disk.count(), 0);

    // And the next launch knows the device by it.
    press({"back"});
    driver().wait(500);
    startInHall();
    EXPECT_EQ(platform::readFile(dataFolder() / "device-id"), saved);
    EXPECT_EQ(disk.onThread(std::this_thread::get_id()), 0);
}

TEST_F(HallFlow, MenuInADropDownGoesBackUpToItsItemAndMovesNothingElseOnEveryPlatform)
{
    for (const PlatformKind platform : {kPlatformWin32, kPlatformAndroid, kPlatformIOS}) {
        SCOPED_TRACE(static_cast<int>(platform));
        startInHall({.options = {.platform = platform}});
        press({"up"});
        const int more = focus();
        press({"enter", "down", "down"});
        const int sounds = focus();
        ASSERT_NE(sounds, more);
        press({"menu"});
        EXPECT_EQ(scene(), "HallScene");
        EXPECT_EQ(dialog(), "");
        EXPECT_EQ(focus(), more);
        // The drop-down is open under its item as before, and Down leads into it again.
        EXPECT_TRUE(shows("Feedback"));
        press({"down", "down"});
        EXPECT_EQ(focus(), sounds);
        press({"back"});
    }
}

TEST_F(HallFlow, TheDropDownOpensFeedbackAndGivesTheFocusBack)
{
    startInHall();
    EXPECT_FALSE(shows("Feedback"));
    press({"up", "down", "enter"});
    EXPECT_EQ(dialog(), "FeedBackDialog");
    press({"enter"});
    EXPECT_EQ(dialog(), "");
    press(kPastTheMoreMenu);
    EXPECT_FALSE(shows("Feedback"));

    // Faster than the frame glides, through the drop-down of one entry.
    for (const char* key : {"up", "right", "down", "down"})
        driver().key(key);
    driver().wait(1000);
    EXPECT_FALSE(shows("Feedback") || shows("Red packets"));
    EXPECT_EQ(focus(), HallKeys::kQuickStart);
}

TEST_F(HallFlow, TheLobbyGivesTheFocusBackFromItsGridAndFromItsToolbar)
{
    startInHall();
    press({"right"});
    for (const bool fromToolbar : {false, true}) {
        press({"enter"});
        ASSERT_EQ(scene(), "TexasMainEnScene");
        if (fromToolbar)
            press({"up", "down"});
        press({"back"});
        EXPECT_EQ(scene(), "HallScene");
        EXPECT_EQ(focus(), HallKeys::kLobby);
        EXPECT_FALSE(shows("Feedback"));
    }
    press({"left", "enter"});
    EXPECT_TRUE(
        driver().until(5000, [&] { return practiceServer().hall().tableOf(g_UserInfo->mid) != nullptr; }));
    EXPECT_EQ(scene(), "TexasRoomScene");
}

TEST_F(HallFlow, EveryEntryOfTheToolbarGivesTheFocusBackWhereItWasAndEachArrowLeadsOn)
{
    // The way from Quick Start to each entry of the toolbar and of its drop-downs, and what Enter opens
    // there.
    const struct {
        std::vector<std::string_view> path;
        std::string_view opens;
    } entries[] = {
        {{"up"}, ""},
        {{"up", "down"}, "FeedBackDialog"},
        {{"up", "down", "down"}, "AudioSettingScene"},
        {{"up", "down", "down", "down"}, "AboutScene"},
        {{"up", "down", "down", "down", "down"}, "UserInfoScene"},
        {{"up", "right"}, "MarketScene"},
        {{"up", "right", "right"}, ""},
        {{"up", "right", "right", "down"}, "ExchangeScene"},
        {{"up", "right", "right", "down", "down"}, "ExchangeScene"},
        {{"up", "right", "right", "down", "down", "down"}, "ExchangeScene"},
        {{"up", "right", "right", "right"}, ""},
        {{"up", "right", "right", "right", "down"}, "RedPacketSendScene"},
    };
    const auto walk = [this](const std::vector<std::string_view>& keys) {
        for (const std::string_view key : keys)
            press({key});
    };
    startInHall();
    // The front page, and the lobby, which shows the same toolbar.
    for (const bool inLobby : {false, true}) {
        if (inLobby)
            press({"right", "enter"});
        const std::string page = inLobby ? "TexasMainEnScene" : "HallScene";
        ASSERT_EQ(scene(), page);
        const int home = focus();
        // Down leads from anywhere in the toolbar, through the drop-downs, back to the page.
        const auto walkHome = [&] {
            for (int step = 0; step < 8 && focus() != home; ++step)
                press({"down"});
            return focus() == home;
        };
        for (const auto& [path, opens] : entries) {
            SCOPED_TRACE(fmt::format("{}: {} opens {}", page, fmt::join(path, " "), opens));
            walk(path);
            const int entry = focus();
            ASSERT_NE(entry, 0);
            press({"enter"});
            // Back on the page would leave it.
            if (!opens.empty()) {
                EXPECT_EQ(opens.ends_with("Dialog") ? dialog() : scene(), opens);
                press({"back"});
                driver().wait(1000);
            }
            ASSERT_EQ(scene(), page);
            ASSERT_EQ(dialog(), "");
            EXPECT_EQ(focus(), entry);
            for (const std::string_view arrow : {"up", "down", "left", "right"}) {
                SCOPED_TRACE(arrow);
                press({arrow});
                EXPECT_NE(focus(), 0);
                ASSERT_TRUE(walkHome());
                walk(path);
                ASSERT_EQ(focus(), entry);
            }
            ASSERT_TRUE(walkHome());
        }
    }
    EXPECT_TRUE(isRunning());
}

TEST_F(HallFlow, ABrokeGuestClaimsTheSubsidy)
{
    startInHall({.coins = 150});
    press({"enter"});
    ASSERT_EQ(dialog(), "BankruptDialog");
    EXPECT_TRUE(shows("2500") && shows("Claim"));
    EXPECT_TRUE(shows("bankruptcy") && shows("subsidy") && shows("which") && shows("contains"));

    press({"enter"});
    EXPECT_EQ(dialog(), "");
    EXPECT_TRUE(shows("Succeed to receive."));
    EXPECT_TRUE(shows("2,650"));
    driver().wait(5000);
}

TEST_F(HallFlow, ASubsidyWhoseTotalIsNoBalanceLeavesTheCoinsAlone)
{
    const auto claim = static_cast<int>(server::Reply::SubsidyClaim);
    // A total below zero, and a reply that ends before its total, which its default would have made 0.
    const std::pair<std::string_view, wire::Packet> replies[] = {
        {"below zero",
            wire::PacketWriter(claim).writeInt(1).writeInt64(2500).writeInt64(-2350).writeInt(0).packet()},
        {"cut short", wire::PacketWriter(claim).writeInt(1).writeInt64(2500).packet()},
    };
    for (const auto& [name, reply] : replies) {
        SCOPED_TRACE(name);
        startInHall({.coins = 150});
        practiceServer().setTap([&](wire::Packet& packet) {
            if (packet.command == claim)
                packet = reply;
            return true;
        });
        press({"enter"});
        ASSERT_EQ(dialog(), "BankruptDialog");
        press({"enter"});
        EXPECT_TRUE(shows("Succeed to receive."));
        EXPECT_EQ(g_UserInfo->money, 150);
        EXPECT_TRUE(shows("150"));
        EXPECT_FALSE(shows("-2,350"));
        driver().wait(5000);
        TearDown();
    }
}

TEST_F(HallFlow, AFloodOfClaimedSubsidiesPoursTwoShowersAtOnceAtMost)
{
    startInHall({.coins = 150});
    const int claim = static_cast<int>(server::Reply::SubsidyClaim);
    const std::string paid =
        wire::PacketWriter(claim).writeInt(1).writeInt64(2500).writeInt64(2650).writeInt(0).bytes();
    // What the showers add to the screen while they fall.
    const auto added = [&](const std::string& bytes) {
        const int before = driver().stats().drawings;
        practiceServer().sendToAll(bytes);
        driver().wait(500);
        return driver().stats().drawings - before;
    };
    const int one = added(paid);
    ASSERT_GT(one, 0);
    driver().wait(5000);
    // Two in quick succession overlap; two hundred made each frame move some thirty thousand coins.
    const int two = added(paid + paid);
    EXPECT_GT(two, one);
    driver().wait(5000);
    std::string flood;
    for (int i = 0; i < 200; ++i)
        flood += paid;
    EXPECT_LE(added(flood), two);
    driver().wait(5000);
    EXPECT_TRUE(shows("2,650"));
    EXPECT_EQ(scene(), "HallScene");
}

TEST_F(HallFlow, AHostLoginResultWhileThePlayerIsLoggedInChangesNothing)
{
    // Heard later than the login it belongs to, a refusal put "Cancel" or "Failed" in the place of the
    // nickname, under a dialog that said that the server could not be reached and whose OK ended the game.
    startInHall();
    const std::string nick = g_UserInfo->nick.substr(0, 6);
    const Json results[] = {{{"status", 1}}, {{"status", 2}}, {{"status", 2}, {"isSupportAuthorize", false}},
        {{"status", 3}}, {{"status", 0}, {"params", {{"login_type", 2}}}}};
    for (const Json& result : results) {
        SCOPED_TRACE(result.dump());
        inApp([&] { events().dispatch(NativeCMD::kOnSDKLoginResult, result); });
        driver().wait(500);
        EXPECT_EQ(dialog(), "");
        EXPECT_FALSE(shows(kNetworkTip));
        EXPECT_TRUE(shows(nick));
    }
    const int before = focus();
    press({"right"});
    EXPECT_NE(focus(), before);
    EXPECT_TRUE(isRunning());
}

TEST_F(HallFlow, ALoginFromAnotherDeviceEndsTheSession)
{
    startInHall();
    const int subCommand = PHPCMD::PHP_CORE_LOGIN.subCommand();
    Json request = {{"cmd", subCommand}, {"guid", g_UserInfo->guid}, {"login_type", 1}};
    request["sig"] = wire::signature(request);
    wire::PacketWriter login(PHPCMD::SEND_PHP_REQUEST_NEW);
    login.writeInt(0).writeInt(subCommand).writeInt(0).writeString(request.dump());
    platform::SocketClient other;
    other.setListener([&](const std::string& name, SocketEvent event, const wire::Packet&) {
        if (event == kSocketConnected)
            other.send(name, login.bytes());
    });
    other.setProtocol("other", "QE", 1);
    other.open("other", "127.0.0.1", practiceServer().port());

    // One message, which says what has happened, and which the lost connection does not contradict.
    ASSERT_TRUE(driver().until(60'000, [&] {
        other.poll();
        return shows("you already login at other device.");
    }));
    for (int second = 0; second < 30; ++second) {
        driver().until(1000, [&] {
            other.poll();
            return false;
        });
        ASSERT_FALSE(shows(kNetworkTip)) << second;
        ASSERT_TRUE(shows("you already login at other device.")) << second;
    }
    EXPECT_EQ(dialog(), "TVDialog");
    EXPECT_FALSE(g_UserInfo->isLogin());
}

TEST_F(HallFlow, WithoutAServerOnlyTheWayOutIsLeft)
{
    TcpPeer nobody;
    nobody.stopListening();
    launch({.options = {.server = ServerAddress{"127.0.0.1", nobody.port()}}});
    ASSERT_TRUE(driver().until(5000, kNetworkTip));
    EXPECT_TRUE(shows("No net"));

    press({"back"});
    EXPECT_EQ(dialog(), "TVDialog");
    press({"enter"});
    EXPECT_FALSE(isRunning());
}

TEST_F(HallFlow, ALostConnectionComesBackByItselfAndTheToolbarNamesThePlayerAgain)
{
    for (const bool inLobby : {false, true}) {
        SCOPED_TRACE(inLobby ? "in the lobby" : "in the hall");
        startInHall({.coins = 150});
        if (inLobby)
            press({"right", "enter"});
        const std::string nick = g_UserInfo->nick.substr(0, 6);
        const int relogins = log.count("KLoginSuccess -> KLoginSuccess");
        practiceServer().dropConnections();
        ASSERT_TRUE(driver().until(
            5000, [&] { return log.count("KLoginSuccess -> KLoginSuccess") == relogins + 1; }));
        driver().wait(20'000);
        EXPECT_EQ(scene(), inLobby ? "TexasMainEnScene" : "HallScene");
        EXPECT_TRUE(shows(nick));
        EXPECT_FALSE(shows("No net"));
        EXPECT_EQ(dialog(), "");

        // Only a connection with a session gets this answer.
        if (inLobby)
            press({"back", "left"});
        press({"enter"});
        EXPECT_EQ(dialog(), "BankruptDialog");
        TearDown();
    }
}

} // namespace
} // namespace gamehall
