#include "app/InputRouter.h"

#include "VeskEngine/core/Constants.h"
#include "VeskEngine/core/DrawingInput.h"
#include "VeskEngine/core/System.h"
#include "VeskEngine/core/SystemEvent.h"
#include "hall/common/native/DesktopKeys.h"
#include "platform/Platform.h"
#include "platform/input/ImeEditor.h"
#include "platform/render/Renderer.h"

namespace gamehall {
namespace {

using namespace platform;

constexpr int kActionDown = 0;
constexpr int kActionUp = 1;
constexpr int kNoDrawing = 0;
/// A TV box's code for the digit 0; the other digits follow. Some channels use the digit 1 as Menu.
constexpr int kRemoteDigitZero = 7;

std::optional<int> remoteCode(int desktopCode)
{
    for (const auto& [desktop, remote] : kDesktopKeys) {
        if (desktop == desktopCode)
            return remote;
    }
    if (desktopCode >= '0' && desktopCode <= '9')
        return kRemoteDigitZero + desktopCode - '0';
    return std::nullopt;
}

/// Holding OK or Back must not run through one dialog after the other.
bool mayRepeat(int desktopCode)
{
    return desktopCode >= kDesktopLeft && desktopCode <= kDesktopDown;
}

} // namespace

InputRouter::InputRouter(Platform& platform)
    : m_platform(platform)
{
}

void InputRouter::route(const InputEvent& event)
{
    if (m_platform.ime().handle(event))
        return;
    if (const auto* key = std::get_if<KeyInput>(&event))
        handle(*key);
    else if (const auto* touch = std::get_if<TouchInput>(&event))
        handle(*touch);
    else if (const auto* windowEvent = std::get_if<WindowEvent>(&event))
        handle(*windowEvent);
}

void InputRouter::handle(const KeyInput& key)
{
    if (m_platform.kind() == kPlatformWin32) {
        if (key.down && (!key.repeat || mayRepeat(key.code)))
            event_win_keydown(key.code);
    } else if (const auto code = remoteCode(key.code)) {
        sendRemoteKey(*code, key);
    }
}

void InputRouter::sendRemoteKey(int code, const KeyInput& key)
{
    m_repeatCount = key.repeat ? m_repeatCount + 1 : 0;
    const auto call = [&](std::string_view record, std::string_view entry) {
        m_platform.records()[record].setInt("keyCode", code);
        m_platform.records()[record].setInt("action", key.down ? kActionDown : kActionUp);
        m_platform.records()[record].setInt("repeatCount", m_repeatCount);
        m_platform.callEntry(entry);
    };
    if (!key.down)
        call("AndroidKeyDown", "onAndroidKeyUp");
    else if (!key.repeat || mayRepeat(key.code))
        call("AndroidKeyDown", m_platform.kind() == kPlatformIOS ? "onAppleTVKeyDown" : "onAndroidKeyDown");
    if (m_repeatCount == 1)
        call("onKeyLongPress", "onKeyLongPress");
}

void InputRouter::handle(const TouchInput& touch)
{
    if (System::getInt("event_touch_raw")) {
        const DrawingBase* drawing = DrawingInput::drawingAt(touch.position);
        event_touch_raw(touch.action, touch.position.x, touch.position.y,
            drawing ? static_cast<int>(drawing->getID()) : kNoDrawing);
    }
    m_platform.renderer().touch(touch);
}

void InputRouter::handle(WindowEvent event)
{
    if (event == WindowEvent::Closed)
        m_platform.requestExit();
    else if (event == WindowEvent::Hidden && System::getInt("event_pause"))
        event_pause();
    else if (event == WindowEvent::Shown && System::getInt("event_resume"))
        event_resume();
}

} // namespace gamehall
