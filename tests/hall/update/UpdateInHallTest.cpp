#include "hall/global/GlobalManager.h"
#include "hall/update/UpdateCtr.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "support/HttpPeer.h"
#include "support/PlayerFixture.h"
#include "support/ZipFile.h"
#include "wire/Md5.h"

namespace gamehall {
namespace {

using UpdateInHallTest = PlayerFixture;

TEST_F(UpdateInHallTest, TwoPatchesAreInForceAfterTheRestart)
{
    const auto black = platform::readFile(platform::executableFolder() / "assets/images/1x/ui/black.png");
    const std::string archives[] = {zipOf({{"images/1x/hall/bg/801.png", black.value()}}),
        zipOf({{"games/texas/config/GameConfig.json", R"({"updateVersionCode": 11, "version": "1.3.2"})"}})};
    HttpPeer server;
    Json module = {{"moduleId", 801}, {"type", "3"}, {"stype", "2"}, {"restart", "1"}};
    for (const int index : {1, 2}) {
        const std::string name = fmt::format("p{}.zip", index);
        const std::string& archive = archives[index - 1];
        server.reply("/" + name, {archive});
        module["info"].push_back({{"index", index}, {"name", name}, {"url", server.url("/" + name)},
            {"md5", md5(archive)}, {"fileSize", archive.size()}});
    }
    server.reply("/tvhall/tv_hall_online/index.php", {toJsonText({{"result", {{"801", module}}}})});
    const auto background = [this] {
        return driver().application().platform().renderer().readPixels().at(20, 300);
    };

    startInHall();
    const auto before = background();
    inApp([&] {
        g_Settings->online.webServer = g_Settings->online.manifestServer = server.url();
        g_GlobalManager->getUpdateCtr()->fetchOrUpdate();
    });
    inApp([] { g_GlobalManager->onGameClick(ModleConfig::Texas); });
    ASSERT_TRUE(driver().until(1000, "has an update"));
    EXPECT_EQ(scene(), "HallScene");
    press({"enter", "back"});
    ASSERT_TRUE(shows("Update complete. Please restart"));
    press({"enter"});
    driver().wait(2000);

    EXPECT_EQ(g_GlobalManager->getModuleManager()->getConfigByModuleId(ModleConfig::Texas)->version, "1.3.2");
    EXPECT_NE(before, background());
    EXPECT_EQ(background(), (platform::Pixel{0, 0, 0, 255}));
}

} // namespace
} // namespace gamehall
