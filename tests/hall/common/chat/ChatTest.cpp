#include "config/KeysConfig.h"
#include "hall/common/chat/ChatWindow.h"
#include "hall/common/event/Event.h"
#include "hall/common/status/StatusBar.h"
#include "hall/common/util/UIUtil.h"
#include "platform/input/InputEvent.h"
#include "support/Footprint.h"
#include "support/NetworkFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

using Chat = NetworkFixture;

TEST_F(Chat, ABalloonWrapsItsContentAndPointsByTheSideOfTheScreen)
{
    const struct {
        Size content;
        BalloonData data;
        Size size;
        bool mirrored;
    } cases[] = {
        {{100, 20}, {.x = 639, .id = 2}, {153, 50}, true},
        {{10, 10}, {.x = 640, .id = 1}, {66, 54}, false},
        {{10, 40}, {.x = 100, .id = 1, .flipX = false}, {66, 68}, false},
    };
    for (auto [content, data, size, mirrored] : cases) {
        data.components = create<Node>();
        data.components->setSize(content);
        const DrawingBase* balloon = UIUtil::showBalloonExt(data);
        EXPECT_EQ(balloon->getSize(), size);
        EXPECT_EQ(balloon->getScale().x, mirrored ? -1 : 1);
        EXPECT_EQ(balloon->getAbsolutePos().x + (mirrored ? 0 : size.width), data.x);
    }
    EXPECT_EQ(UIUtil::showBalloonExt({}), nullptr);
}

TEST_F(Chat, BalloonsAndFacesAreGoneAfterTwoSeconds)
{
    const Ref lasting = UIUtil::showBalloon({.removeTime = -1});
    // The first of each makes its layer, which stays.
    UIUtil::showBalloon({});
    UIUtil::showFace({});
    advance(2050);
    const auto before = footprint();

    const Ref balloon = UIUtil::showBalloon({});
    for (int index = 0; index <= TFace::kCount + 1; ++index)
        UIUtil::showFace({.index = index});
    advance(1950);
    EXPECT_TRUE(balloon);
    advance(100);
    EXPECT_EQ(footprint(), before);
    EXPECT_EQ(before.at("missing assets"), 0U);
    EXPECT_TRUE(lasting);
}

TEST_F(Chat, TheWindowSendsWhatTheKeysHaveChosen)
{
    connect();
    const struct {
        std::vector<int> keys;
        const char* field;
        Json value;
    } cases[] = {
        {{kUpKey, kLeftKey, kDownKey, kDownKey}, "text", "不要走！决战到天亮！"},
        {std::vector<int>(9, kDownKey), "text", "你是帅哥还是美女？"},
        {{kDownKey, kRightKey, kUpKey, kDownKey, kRightKey, kRightKey, kRightKey}, "face", 6},
        {{kRightKey, kDownKey, kDownKey, kDownKey, kDownKey, kDownKey}, "face", 13},
        {{kDownKey, kRightKey, kDownKey, kLeftKey}, "text", "大家好，很高兴见到各位！"},
    };
    for (const auto& [keys, name, value] : cases) {
        const auto before = footprint();
        auto* window = create<TChatWindow>();
        g_KeyManager->pushEntry(HallKeys::kChatPhrases);
        for (const int key : keys)
            press(key);
        press(kEnterKey);
        const std::vector<wire::Packet> packets = sent();
        ASSERT_EQ(packets.size(), 1U);
        EXPECT_EQ(Json::parse(wire::PacketReader(packets[0]).readString())[name], value);
        EXPECT_FALSE(window->getVisible());
        window->destroy();
        runFrames();
        EXPECT_EQ(footprint(), before);
    }
}

TEST_F(Chat, TheWindowScrollsToItsFocusAndBackLeadsToTheStatusBar)
{
    create<StatusBar>();
    auto* window = create<TChatWindow>();
    g_KeyManager->pushEntry(HallKeys::kChatPhrases);
    const auto topAfter = [&](int key, int presses, const char* first) {
        for (int i = 0; i < presses; ++i)
            press(key);
        advance(250);
        return window->find(first)->getAbsolutePos().y;
    };
    EXPECT_EQ(topAfter(kDownKey, 6, "divider"), 222);
    EXPECT_EQ(topAfter(kUpKey, 6, "divider"), 244);
    // Five rows of faces, 110 apart: the last is scrolled up to 482, and the first back down to 189.
    press(kRightKey);
    EXPECT_EQ(topAfter(kDownKey, 4, "cell"), 482 - 4 * 110);
    EXPECT_EQ(topAfter(kUpKey, 4, "cell"), 189);
    g_KeyManager->onKeyDown(platform::kDesktopQ);
    EXPECT_FALSE(window->getVisible());
    EXPECT_EQ(g_KeyManager->getCurEntry(), HallKeys::kStatusBar);
}

} // namespace
} // namespace gamehall
