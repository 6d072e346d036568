#include "VeskEngine/core/Rendering.h"

#include "platform/Platform.h"

namespace gamehall {

platform::Renderer& renderer()
{
    return platform::current().renderer();
}

} // namespace gamehall
