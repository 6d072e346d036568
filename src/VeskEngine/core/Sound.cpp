#include "VeskEngine/core/Sound.h"

#include "platform/Platform.h"

namespace gamehall {

platform::Audio& Sound::player()
{
    return platform::current().audio();
}

} // namespace gamehall
