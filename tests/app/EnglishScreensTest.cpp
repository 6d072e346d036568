// The English edition's screens, as a player reaches them with the remote or the server's data opens them:
// none of them shows a Chinese, Japanese or Korean character.
#include "platform/storage/FileIo.h"
#include "server/Protocol.h"
#include "support/Cjk.h"
#include "support/ScriptedHost.h"
#include "support/TableFixture.h"

#include <gmock/gmock.h>

namespace gamehall {
namespace {

constexpr int kBannerPush = 0x7852;
/// A channel of the IPTV boxes, which have the voice pad.
constexpr int kVoiceChannel = 1103027;

class EnglishScreens : public TableFixture {
public:
    using TableFixture::focusStatusBar;
    using TableFixture::fold;
    using TableFixture::press;
    using TableFixture::sitDown;
    using TableFixture::startInHall;

    /// The guest in the hall of a box whose host gives the voice pad's code.
    void startWithTheVoicePad()
    {
        const platform::Path settings = dataFolder() / "voice.json";
        platform::writeFile(settings, toJsonText({{"project", {{"appid", kVoiceChannel}}}}));
        Setup setup;
        setup.options.settingsFile = settings;
        setup.prepare = [](platform::Platform&) {
            ScriptedHost::install().answerLater("initVoice", "GameVoiceHandleUIEvent_",
                {{"UIEvent", "UI_QRCODE_GEN"}, {"downUrl", "hall/market/code_1.png"}});
        };
        startInHall(setup);
    }

    /// The guest in the hall, where the server's banner comes by.
    void hearBanner(const Json& content)
    {
        startInHall();
        const Json push = {{"content", content}};
        practiceServer().sendToAll(wire::PacketWriter(kBannerPush).writeString(toJsonText(push)).bytes());
    }

    /// The server says that the guest's seat is held for so many seconds.
    void holdSeat(int seconds)
    {
        sitDown();
        practiceServer().sendToAll(server::packet(server::Reply::SeatHeld)
                                       .writeInt(guest().account->mid)
                                       .writeInt(1)
                                       .writeInt(seconds)
                                       .bytes());
    }
};

struct Screen {
    std::string name;
    std::function<void(EnglishScreens&)> reach;
    /// A text that the screen shows once it is up.
    std::string landmark;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

class EachScreen : public EnglishScreens, public testing::WithParamInterface<Screen> {};

TEST_P(EachScreen, SpeaksEnglishAlone)
{
    GetParam().reach(*this);
    ASSERT_TRUE(driver().until(5000, GetParam().landmark)) << wordsOf(driver().texts());
    driver().wait(300);
    EXPECT_THAT(withCjk(driver().texts()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(EnglishScreens, EachScreen,
    testing::Values(Screen{"Hall", [](EnglishScreens& s) { s.startInHall(); }, "Exchange"},
        Screen{
            "HallWithTheVoicePadsCode", [](EnglishScreens& s) { s.startWithTheVoicePad(); }, "Scan the code"},
        Screen{"BannerThatGivesNoText",
            [](EnglishScreens& s) {
                s.hearBanner({{"str", nullptr}, {"fontSize", 30}});
            },
            "(no text)"},
        Screen{"RedPackets",
            [](EnglishScreens& s) {
                s.startInHall();
                s.press({"up", "right", "right", "right", "down", "enter"});
            },
            "Jackpot"},
        Screen{"Table", [](EnglishScreens& s) { s.sitDown(); }, "Pot"},
        Screen{"PlayerInfo",
            [](EnglishScreens& s) {
                s.sitDown();
                s.fold();
                s.press({"enter"});
            },
            "Win rate"},
        Screen{"SeatHeld", [](EnglishScreens& s) { s.holdSeat(300); }, "Your seat is held"},
        Screen{"SeatHeldCountingDown", [](EnglishScreens& s) { s.holdSeat(9); }, "s)"},
        Screen{"HandChart",
            [](EnglishScreens& s) {
                s.sitDown();
                s.fold();
                s.focusStatusBar(2);
                s.press({"enter"});
            },
            "Royal"},
        Screen{"Lobby",
            [](EnglishScreens& s) {
                s.sitDown();
                s.press({"back"});
            },
            "Quick Start"}),
    [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

} // namespace
} // namespace gamehall
