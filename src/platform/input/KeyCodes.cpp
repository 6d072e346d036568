#include "platform/input/KeyCodes.h"

#include "platform/input/InputEvent.h"

#include <SDL_keycode.h>

#include <utility>

namespace gamehall::platform {
namespace {

// Back is Q and not Escape for a remote, because the focus manager knows only Q as Back.
constexpr std::pair<SDL_Keycode, DesktopKey> kKeys[] = {
    {SDLK_LEFT, kDesktopLeft},
    {SDLK_UP, kDesktopUp},
    {SDLK_RIGHT, kDesktopRight},
    {SDLK_DOWN, kDesktopDown},
    {SDLK_RETURN, kDesktopEnter},
    {SDLK_KP_ENTER, kDesktopEnter},
    {SDLK_SELECT, kDesktopEnter},
    {SDLK_ESCAPE, kDesktopEscape},
    {SDLK_AC_BACK, kDesktopQ},
    {SDLK_SPACE, kDesktopSpace},
    {SDLK_MENU, kDesktopSpace},
    {SDLK_APPLICATION, kDesktopSpace},
    {SDLK_BACKSPACE, kDesktopBackspace},
    {SDLK_EQUALS, kDesktopVolumeUp},
    {SDLK_PLUS, kDesktopVolumeUp},
    {SDLK_KP_PLUS, kDesktopVolumeUp},
    {SDLK_VOLUMEUP, kDesktopVolumeUp},
    {SDLK_MINUS, kDesktopVolumeDown},
    {SDLK_KP_MINUS, kDesktopVolumeDown},
    {SDLK_VOLUMEDOWN, kDesktopVolumeDown},
};

} // namespace

std::optional<int> desktopKeyCode(int sdlKey)
{
    for (const auto& [key, code] : kKeys) {
        if (key == sdlKey)
            return code;
    }
    if (sdlKey >= SDLK_a && sdlKey <= SDLK_z)
        return sdlKey - SDLK_a + 'A';
    if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)
        return sdlKey;
    return std::nullopt;
}

} // namespace gamehall::platform
