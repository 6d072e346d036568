#include "platform/host/LinuxHost.h"

#include "platform/Platform.h"
#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"
#include "support/HttpPeer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace gamehall::platform {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

/// Talks to the host through the records alone, as the program does.
class LinuxHostTest : public testing::Test {
protected:
    LinuxHostTest() { start(); }

    void start()
    {
        device.reset();
        device.emplace(Platform::Options{.dataFolder = folder.path() / "data"});
        device->setHost(std::make_unique<LinuxHost>(*device));
        device->setEntry("onScrJCall", [this] {
            const Json call = Json::parse(bridge().getString("scrjRerurnParams_").value());
            events.emplace_back(call["funcName"], Json::parse(call["jsonParam"].get<std::string>()));
        });
        device->setEntry("onHttpDownloadImage", [this] {
            events.emplace_back(
                "image", Json::parse(record("HttpDownloadImage").getString("result").value()));
        });
        device->setEntry("event_http_get_update_timer_period", [this] { progress.push_back(fileResult()); });
        device->setEntry("event_http_get_update_response_grap", [this] {
            ends.push_back(fmt::format("{}: {}", record("http_get_update").getInt("id"), fileResult()));
        });
    }

    Record& record(const std::string& name) { return device->records()[name]; }
    Record& bridge() { return record("scrjDict_"); }
    double fileResult()
    {
        return record(fmt::format("http_get_update{}", record("http_get_update").getInt("id")))
            .getDouble("result");
    }
    Path inData(const std::string& name) { return device->files().dataFolder() / name; }

    std::string call(const std::string& method, const Json& params = Json::object())
    {
        bridge().setString(
            "scrjDictParams_", Json{{"method", method}, {"params", params}, {"sync_", true}}.dump());
        device->callHost("scrjCallNative");
        return bridge().getString("scrjRerurnParams_").value_or("");
    }
    Json ask(const std::string& method) { return Json::parse(call(method)); }
    void getFile(int id, const std::string& url, const Path& file, int timeout = 5000)
    {
        call("httpGetFile",
            {{"id", id}, {"url", url}, {"saveas", file}, {"timeout", timeout}, {"event", "grap"},
                {"timerPeriod", 0}});
    }

    TempFolder folder;
    std::optional<Platform> device;
    std::vector<std::pair<std::string, Json>> events;
    std::vector<double> progress;
    Lines ends;
};

TEST_F(LinuxHostTest, DescribesADeviceThatIsOnlineAndHasStorage)
{
    const Json info = ask("getDeviceInfo");
    EXPECT_EQ(info["uuid"], device->deviceId());
    EXPECT_FALSE(info.contains("appID"));
    EXPECT_TRUE(isInside(inData(""), info["writeablePath"].get<std::string>() + "picture.png"));
    EXPECT_GE(ask("getNetWorkTypeForScr")["network_type"], 0);
    EXPECT_EQ(ask("getSDCardStateForScr")["sdcard_state"], 1);
    EXPECT_EQ(ask("getSystemTime")["year"], std::stoi(device->clock().formatLocalTime("%Y")));
}

TEST_F(LinuxHostTest, ItsRecordsOutliveTheProcessAndKeepEachOthersKeys)
{
    const auto load = [this](auto key) {
        return call("LoadDict", {{"dictName", "../update"}, {"key", key}});
    };
    call("SaveDict", {{"dictName", "../update"}, {"key", "first"}, {"value", "{\"a\":1}"}});
    start();
    call("SaveDict", {{"dictName", "../update"}, {"key", "second"}, {"value", "2"}});
    start();
    EXPECT_EQ(load("first"), "{\"a\":1}");
    EXPECT_EQ(load("second"), "2");
    EXPECT_EQ(load("third"), "");
}

TEST_F(LinuxHostTest, OffersOnlyTheGuestLoginAndNeverReportsAPayment)
{
    for (const auto method : {"QuarnLogin", "HaiwaiDovelPay", "activityStart", "initVoice"})
        EXPECT_EQ(call(method), "");
    EXPECT_THAT(events, testing::IsEmpty());
    device->settle();
    EXPECT_THAT(events, testing::ElementsAre(testing::Pair("onSDKLoginResult_", Json{{"status", 3}})));
}

TEST_F(LinuxHostTest, ReportsGoToTheLogAndExitAndRestartToTheFrameLoop)
{
    const LogCapture log;
    call("reportEvent", {{"msg", "opened the lobby"}});
    EXPECT_EQ(log.count("opened the lobby"), 1);
    call("rebootApp");
    EXPECT_EQ(device->takeRequest(), Platform::Request::Restart);
    call("ExitApp");
    EXPECT_EQ(device->takeRequest(), Platform::Request::Exit);
}

TEST_F(LinuxHostTest, DownloadsEndWithOneResultEachAndOnlyWholeFilesInsideTheDataFolder)
{
    HttpPeer peer;
    peer.reply("/file", {.body = "content"});
    peer.reply("/slow", {.body = "content", .stall = true});
    getFile(1, peer.url("/file"), inData("temp/file"));
    getFile(1, peer.url("/file"), inData("temp/file"));
    getFile(2, peer.url("/missing"), inData("temp/missing"));
    getFile(3, peer.url("/file"), inData("../outside"));
    getFile(4, peer.url("/slow"), inData("temp/slow"), 100);
    getFile(5, "file:///etc/hostname", inData("temp/local"));
    device->settle();

    EXPECT_THAT(ends, testing::UnorderedElementsAre("1: 1", "2: -1", "3: -1", "4: 0", "5: -1"));
    EXPECT_EQ(readFile(inData("temp/file")), "content");
    for (const auto name : {"temp/missing", "../outside", "temp/slow", "temp/local"})
        EXPECT_FALSE(isFile(inData(name))) << name;
}

TEST_F(LinuxHostTest, ACancelledDownloadReportsNothingMoreAndCanBeStartedAgain)
{
    HttpPeer peer;
    peer.reply("/big", {.body = std::string(200'000, 'x'), .stall = true});
    getFile(1, peer.url("/big"), inData("temp/big"));
    for (const auto limit = std::chrono::steady_clock::now() + 10s;
         progress.empty() && std::chrono::steady_clock::now() < limit; std::this_thread::sleep_for(1ms))
        device->poll();
    ASSERT_FALSE(progress.empty());
    EXPECT_THAT(progress.back(), testing::AllOf(testing::Ge(0), testing::Le(50)));

    call("httpFileCancel", {{"id", 1}});
    device->settle();
    EXPECT_THAT(ends, testing::IsEmpty());
    EXPECT_FALSE(isFile(inData("temp/big")));

    peer.release();
    getFile(1, peer.url("/big"), inData("temp/big"));
    device->settle();
    EXPECT_EQ(ends, Lines{"1: 1"});
    EXPECT_EQ(readFile(inData("temp/big")).value_or("").size(), 200'000u);
}

TEST_F(LinuxHostTest, APictureIsReportedWithItsAddressAndItsPathAndWhatIsNoPictureIsNotKept)
{
    Bitmap picture(32, 32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.at(x, y) = Pixel{.b = uint8_t(x * 7), .g = uint8_t(y * 5), .r = uint8_t(x * y), .a = 255};
    }
    ASSERT_TRUE(picture.savePng(folder.path() / "a.png"));
    const std::string png = readFile(folder.path() / "a.png").value();
    ASSERT_GT(png.size(), 200u);
    HttpPeer peer;
    peer.reply("/a.png", {.body = png});
    peer.reply("/page.png", {.body = "<html><body>Not here</body></html>"});
    peer.reply("/empty.png", {.body = ""});
    peer.reply("/cut.png", {.body = png.substr(0, 100)});
    for (const auto& [name, status] :
        {std::pair{"/a.png", 1}, {"/missing.png", 0}, {"/page.png", 0}, {"/empty.png", 0}, {"/cut.png", 0}}) {
        const Path file = inData(std::string("images") + name);
        call("HttpDownloadImage", {{"url", peer.url(name)}, {"savePath", file}});
        device->settle();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back().second,
            (Json{{"mDownloadStatus", status}, {"mUrl", peer.url(name)}, {"mSavePath", file}}));
        EXPECT_EQ(isFile(file), status == 1);
    }
}

TEST_F(LinuxHostTest, APictureThatNeverEndsFailsOnceItIsLongerThanAnyPictureAndLeavesNoFile)
{
    HttpPeer peer;
    peer.reply("/endless.png", {.body = std::string(size_t{1} << 16, 'x'), .endless = true});
    const Path file = inData("images/endless.png");
    call("HttpDownloadImage", {{"url", peer.url("/endless.png")}, {"savePath", file}});
    constexpr int64_t kFarBeyond = kMostPictureFileBytes + (int64_t{64} << 20);
    for (; events.empty() && peer.endlessBytesSent() < kFarBeyond; std::this_thread::sleep_for(1ms))
        device->poll();

    ASSERT_FALSE(events.empty()) << peer.endlessBytesSent() << " bytes and still downloading";
    EXPECT_EQ(events.back().second,
        (Json{{"mDownloadStatus", 0}, {"mUrl", peer.url("/endless.png")}, {"mSavePath", file}}));
    EXPECT_TRUE(std::filesystem::is_empty(inData("images")));
}

TEST_F(LinuxHostTest, AQrImageHasItsFinderPatternsInsideAQuietZone)
{
    const auto create = [this](const std::string& text, const Path& file) {
        call("CreateQRImage", {{"str", text}, {"width", 290}, {"height", 290}, {"filePath", file}});
        device->settle();
        EXPECT_EQ(events.back().second["str"], text);
        return events.back().second["result"] == true;
    };
    EXPECT_FALSE(create("hall", inData("../qr.png")));
    EXPECT_FALSE(create(std::string(5000, 'x'), inData("images/qr.png")));
    ASSERT_TRUE(create("hall", inData("images/qr.png")));

    // The smallest code has 21 modules, which with the quiet zone makes ten pixels each.
    const Bitmap bitmap = Bitmap::load(inData("images/qr.png")).value();
    std::string row;
    for (int x = 5; x < bitmap.width; x += 10)
        row += bitmap.at(x, 75).r == 0 ? '#' : '.';
    EXPECT_THAT(row, testing::MatchesRegex(R"(\.{4}#\.###\.#\..{5}\.#\.###\.#\.{4})"));
}

} // namespace
} // namespace gamehall::platform
