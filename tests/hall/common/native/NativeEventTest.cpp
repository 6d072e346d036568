#include "hall/common/native/NativeEvent.h"

#include "Rivulon/TVHandler/KeyManager.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/SystemEvent.h"
#include "hall/common/event/Event.h"
#include "hall/common/util/clickFilter.h"
#include "support/HallFixture.h"

#include <utility>

namespace gamehall {
namespace {

using enum KeyAnswer;

constexpr SceneEntry<> kScene{"test/Scene"};
constexpr DialogEntry<> kDialog{"test/Dialog"};

/// Notes that it was asked, and answers as told.
template <class Base>
struct Probe : Base {
    KeyAnswer onKeyDown(int key, int) override
    {
        *trace += name;
        lastKey = key;
        return answer;
    }

    std::string* trace = nullptr;
    std::string name;
    KeyAnswer answer = HandOn;
    int lastKey = 0;
};

class KeyRouting : public HallFixture {
protected:
    /// A scene with one focused view, whose callback adds "focus" to the trace.
    void startOn(PlatformKind kind)
    {
        restartHall({.kind = kind});
        advance(1000);
        g_Director->registerScene<Probe<GameScene>>(kScene);
        g_DialogManager->registerDialog<Probe<TVDialogBase>>(kDialog);
        g_Director->runWithScene(kScene);
        scene = watch<GameScene>(g_Director->getRunningScene(), "scene ");
        g_KeyManager->setCurEntry(g_KeyManager->autoBind({scene}, scene, [this] { m_trace += "focus"; }));
    }

    template <class Base>
    Probe<Base>* watch(Object* object, std::string name)
    {
        auto* probe = typeOf<Probe<Base>>(object);
        probe->trace = &m_trace;
        probe->name = std::move(name);
        return probe;
    }

    /// Sends the platform's own code as the host would, and says who heard it.
    std::string send(int code)
    {
        const Runtime::EventScope event;
        m_trace.clear();
        Dict("AndroidKeyDown").setInt("keyCode", code);
        if (services().kind() == kPlatformWin32)
            event_win_keydown(code);
        else
            services().callEntry(services().kind() == kPlatformIOS ? "onAppleTVKeyDown" : "onAndroidKeyDown");
        return m_trace;
    }

    std::string sendMenu()
    {
        advance(100);
        return send(services().kind() == kPlatformWin32 ? int{platform::kDesktopSpace} : kMenuKey);
    }

    Probe<GameScene>* scene = nullptr;

private:
    std::string m_trace;
};

TEST_F(KeyRouting, AKeyGoesToTheDelegateThenTheDialogOrSceneThenTheFocusManager)
{
    for (const PlatformKind kind : {kPlatformWin32, kPlatformAndroid, kPlatformIOS}) {
        SCOPED_TRACE(platformName(kind));
        startOn(kind);
        EXPECT_EQ(sendMenu(), "scene focus");
        scene->answer = NoAnswer;
        EXPECT_EQ(sendMenu(), kind == kPlatformWin32 ? "scene focus" : "scene ");
        scene->answer = Consumed;
        EXPECT_EQ(sendMenu(), "scene ");

        auto* dialog = watch<TVDialogBase>(g_DialogManager->showDialog(kDialog), "dialog ");
        EXPECT_EQ(sendMenu(), "dialog focus");
        dialog->setVisible(false);
        EXPECT_EQ(sendMenu(), "scene ");

        auto* delegate = watch<GameScene>(create<Probe<GameScene>>(), "delegate ");
        g_NativeEvent->setKeyDownDelegate(delegate);
        EXPECT_EQ(sendMenu(), "delegate scene ");
        delegate->answer = Consumed;
        EXPECT_EQ(sendMenu(), "delegate ");
        delegate->destroy();
        EXPECT_EQ(sendMenu(), "scene ");
    }
}

TEST_F(KeyRouting, EachPlatformsCodesBecomeRemoteKeys)
{
    startOn(kPlatformWin32);
    EXPECT_EQ(send(platform::kDesktopQ), "scene focus");
    EXPECT_EQ(send(platform::kDesktopEscape), "scene ");
    EXPECT_EQ(scene->lastKey, kBackKey);
    EXPECT_EQ(send('A'), "");

    startOn(kPlatformAndroid);
    const std::tuple<int, int, int> cases[] = {
        {2100002, 66, kEnterKey}, {2100002, 8, 8}, {1103012, 8, kMenuKey}};
    for (const auto& [channel, code, key] : cases) {
        g_ProjectConfig->appid = channel;
        send(code);
        EXPECT_EQ(scene->lastKey, key) << channel << " " << code;
    }
}

TEST_F(KeyRouting, AppleTVFiltersKeysThatComeTooFast)
{
    startOn(kPlatformIOS);
    const std::tuple<int, int, std::string_view> presses[] = {
        {0, kEnterKey, "scene focus"},
        {200, kEnterKey, ""},
        {200, kEnterKey, ""},
        {300, kEnterKey, "scene focus"},
        {60, kMenuKey, "scene "},
        {60, kMenuKey, "scene focus"},
    };
    for (const auto& [pause, key, heard] : presses) {
        advance(pause);
        EXPECT_EQ(send(key), heard) << pause << " " << key;
    }

    ClickFilter::getInstance().setShieldKeyDown(true);
    EXPECT_EQ(sendMenu(), "");
    press(kBackKey);
    EXPECT_EQ(scene->lastKey, kBackKey);
}

TEST_F(KeyRouting, TheHostsRecordsBecomeHallEvents)
{
    startOn(kPlatformAndroid);
    std::vector<std::string> heard;
    events().registerListener(g_Event->onKeyLongPress, scene, [&](const KeyLongPress& held) {
        heard.push_back(fmt::format("held {} x{}", held.keyCode, held.repeatCount));
    });
    events().registerListener(g_Event->HallEvent.kAppleTVPayOrder, scene,
        [&](const AppleTVPayOrder& paid) { heard.push_back("paid " + paid.applePayNo); });
    events().registerListener(g_Event->kUpdateVerifyMd5Result, scene,
        [&](bool ok, const std::string& file) { heard.push_back(fmt::format("verified {} {}", ok, file)); });
    events().registerListener(g_Event->kUpdateInstallApkResult, scene,
        [&](bool ok) { heard.push_back(fmt::format("installed {}", ok)); });

    Dict("onKeyLongPress").setInt("keyCode", 66);
    Dict("onKeyLongPress").setInt("repeatCount", 4);
    Dict("AppleTVPay").setString("applePayNo", "77");
    Dict("verifyMD5").setInt("result", 1);
    Dict("verifyMD5").setString("filePath", "a.zip");
    for (const auto entry : {"onKeyLongPress", "onAppleTVPay", "event_verify_md5", "event_install_apk"})
        services().callEntry(entry);

    EXPECT_EQ(
        heard, (std::vector<std::string>{"held 23 x4", "paid 77", "verified true a.zip", "installed false"}));
}

} // namespace
} // namespace gamehall
