#pragma once

#include "VeskEngine/core/EventDispatcher.h"
#include "platform/Platform.h"
#include "platform/render/Renderer.h"

#include <map>
#include <string>

namespace gamehall {

/// The handles and listeners that are alive, and the assets found missing so far. It is the same before a
/// view is opened and after it has ended.
inline std::map<std::string, size_t> footprint()
{
    const platform::RenderStats stats = platform::current().renderer().stats();
    return {{"drawings", stats.drawings}, {"resources", stats.resources}, {"anims", stats.anims},
        {"props", stats.props}, {"listeners", events().listenerCount()},
        {"missing assets", stats.missingPictures + platform::current().files().missingAssets().size()}};
}

} // namespace gamehall
