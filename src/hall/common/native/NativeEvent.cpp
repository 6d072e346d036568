#include "hall/common/native/NativeEvent.h"

#include "Rivulon/ImageCacheManager.h"
#include "Rivulon/api/Director.h"
#include "Rivulon/dump.h"
#include "Rivulon/scrj.h"
#include "Rivulon/ui/dialog/DialogManager.h"
#include "VeskEngine/core/Dict.h"
#include "VeskEngine/core/Sound.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/core/SystemEvent.h"
#include "config/ChannelConfig.h"
#include "hall/common/audio/AudioManager.h"
#include "hall/common/download/HttpFileGrap.h"
#include "hall/common/event/Event.h"
#include "hall/common/native/DesktopKeys.h"
#include "hall/common/util/clickFilter.h"
#include "platform/Platform.h"
#include "platform/host/HostProtocol.h"

#include <algorithm>
#include <utility>

namespace gamehall {
namespace {

constexpr std::string_view kKeyRecord = "AndroidKeyDown";
constexpr int kHostKeyboardEnter = 66;
constexpr int kHostDigitOne = 8;
constexpr int64_t kAppleTVEnterGapMs = 300;

struct HostKey {
    int key;
    int action;
};

int readInt(std::string_view record, std::string_view key, int fallback = 0)
{
    return checkint(Dict(record).getInt(key, fallback));
}

HostKey readKey(std::string_view record)
{
    int key = readInt(record, "keyCode");
    if (key == kHostKeyboardEnter)
        key = kEnterKey;
    else if (key == kHostDigitOne && g_ChannelConfig && g_ChannelConfig->current().changeKey)
        key = kMenuKey;
    return {key, readInt(record, "action")};
}

/// Nothing when there is neither a visible dialog nor a scene.
std::optional<KeyAnswer> askScreen(int key, int action)
{
    if (TVDialogBase* dialog = g_DialogManager->getCurDialog(); dialog && dialog->getVisible())
        return dialog->onKeyDown(key, action);
    if (GameScene* scene = g_Director->getRunningScene())
        return scene->handleKey(key, action);
    return std::nullopt;
}

void onAndroidKeyUp()
{
    dump(readKey(kKeyRecord).key, "onAndroidKeyUp");
}

// The error screen's run has neither g_Event nor g_HttpFileGrap, so each of these may find nobody to tell.

void onKeyLongPress()
{
    constexpr std::string_view kRecord = "onKeyLongPress";
    const auto [key, action] = readKey(kRecord);
    if (g_Event)
        events().dispatch(g_Event->onKeyLongPress, {key, action, readInt(kRecord, "repeatCount")});
}

void onAppleTVPay()
{
    const Dict record("AppleTVPay");
    if (g_Event) {
        events().dispatch(g_Event->HallEvent.kAppleTVPayOrder,
            {record.getString("order"), record.getString("receipt"), record.getString("applePayNo")});
    }
}

bool succeeded(std::string_view entry, std::string_view record)
{
    const int result = readInt(record, "result", -1);
    dump(fmt::format("{} result={}", entry, result));
    return result == 1;
}

void event_merge_new_apk()
{
    const bool ok = succeeded("event_merge_new_apk", "patchUpdate");
    if (g_Event)
        events().dispatch(g_Event->kUpdateMergeApkResult, ok);
}

void event_verify_md5()
{
    const bool ok = succeeded("event_verify_md5", "verifyMD5");
    if (g_Event)
        events().dispatch(g_Event->kUpdateVerifyMd5Result, ok, Dict("verifyMD5").getString("filePath"));
}

void event_install_apk()
{
    const bool ok = succeeded("event_install_apk", "patchUpdate");
    if (g_Event)
        events().dispatch(g_Event->kUpdateInstallApkResult, ok);
}

void onDownloadEnd()
{
    if (g_HttpFileGrap)
        g_HttpFileGrap->onResponse();
}

void onDownloadProgress()
{
    if (g_HttpFileGrap)
        g_HttpFileGrap->onResponsePeriod();
}

void onHttpDownloadImage()
{
    const auto result = parseJson(Dict(ImageDownloadNS::kCommand).getString(ImageDownloadNS::kResult));
    if (result && result->is_object())
        events().dispatch(kOnHttpDownloadImage, *result);
}

} // namespace

NativeEvent::NativeEvent()
{
    const std::pair<std::string_view, std::function<void()>> entries[] = {
        {"onAndroidKeyDown", handler(this, &NativeEvent::onAndroidKeyDown)},
        {"onAppleTVKeyDown", handler(this, &NativeEvent::onAppleTVKeyDown)},
        {"onAndroidKeyUp", onAndroidKeyUp},
        {"onKeyLongPress", onKeyLongPress},
        {"onAppleTVPay", onAppleTVPay},
        {ImageDownloadNS::kEntry, onHttpDownloadImage},
        {HostCallNS::kEntry, scrj::dispatchHostCall},
        {"event_http_get_update_response_httpFileGrap", onDownloadEnd},
        {FileDownloadNS::kProgressEntry, onDownloadProgress},
        {"event_merge_new_apk", event_merge_new_apk},
        {"event_verify_md5", event_verify_md5},
        {"event_install_apk", event_install_apk},
    };
    for (const auto& [name, entry] : entries)
        platform::current().setEntry(name, entry);

    SystemEventHooks& hooks = systemEventHooks();
    hooks.onWinKeyDown = handler(this, &NativeEvent::onWinKeyDown);
    hooks.onEventPause = handler(this, &NativeEvent::onEventPause);
    hooks.onEventResume = handler(this, &NativeEvent::onEventResume);
}

void NativeEvent::injectKey(int key)
{
    if (System::getPlatform() != kPlatformWin32) {
        Dict(kKeyRecord).setInt("keyCode", key);
        onAndroidKeyDown();
        return;
    }
    const auto* desktopKey = std::ranges::find(kDesktopKeys, key, &KeyboardKey::remoteKey);
    if (desktopKey != std::end(kDesktopKeys))
        onWinKeyDown(desktopKey->code);
}

void NativeEvent::onWinKeyDown(int code)
{
    const auto* key = std::ranges::find(kDesktopKeys, code, &KeyboardKey::code);
    if (key != std::end(kDesktopKeys) && route(key->remoteKey, code) != KeyAnswer::Consumed)
        events().dispatch(kRivulonKeyHandler, code, 0);
}

void NativeEvent::onAndroidKeyDown()
{
    const auto [key, action] = readKey(kKeyRecord);
    if (route(key, action) == KeyAnswer::HandOn)
        events().dispatch(kRivulonKeyHandler, key, action);
}

void NativeEvent::onAppleTVKeyDown()
{
    ClickFilter& filter = ClickFilter::getInstance();
    if (filter.getShieldKeyDown())
        return;
    const auto [key, action] = readKey(kKeyRecord);
    if (key == kEnterKey && isRepeatedEnter())
        return;

    // Not route(): a key that the delegate consumes must leave the speed filter alone.
    const auto fromDelegate = askDelegate(key, action);
    if (fromDelegate == KeyAnswer::Consumed)
        return;
    const KeyAnswer answer = askScreen(key, action).value_or(fromDelegate.value_or(KeyAnswer::HandOn));
    if (!filter.keydownSpeedControll() && answer == KeyAnswer::HandOn)
        events().dispatch(kRivulonKeyHandler, key, action);
}

std::optional<KeyAnswer> NativeEvent::askDelegate(int key, int action)
{
    if (!m_keyDownDelegate)
        return std::nullopt;
    return m_askDelegate(key, action);
}

KeyAnswer NativeEvent::route(int key, int action)
{
    const KeyAnswer answer = askDelegate(key, action).value_or(KeyAnswer::HandOn);
    return answer == KeyAnswer::Consumed ? answer : askScreen(key, action).value_or(answer);
}

bool NativeEvent::isRepeatedEnter()
{
    const int64_t now = System::getTickTime();
    const auto previous = std::exchange(m_appleTVEnterTime, now);
    return previous && now - *previous < kAppleTVEnterGapMs;
}

void NativeEvent::onEventPause()
{
    if (System::getPlatform() != kPlatformAndroid)
        return;
    Sound::pauseMusic();
    events().dispatch(Event::Pause);
}

void NativeEvent::onEventResume()
{
    if (System::getPlatform() != kPlatformAndroid)
        return;
    const bool switchedOff = g_AudioManager && g_AudioManager->isMusicPause();
    if (!switchedOff)
        Sound::resumeMusic();
    events().dispatch(Event::Resume);
}

void NativeEvent::RebootApp()
{
    platform::current().callHost("RebootApp");
}

void NativeEvent::ExitAppOnBackground(int time)
{
    Dict("ExitAppOnBackground").setInt("time", time);
    platform::current().callHost("ExitAppOnBackground");
}

} // namespace gamehall
