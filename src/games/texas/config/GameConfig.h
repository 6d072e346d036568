#pragma once

#include "hall/common/language/Language.h"
#include "hall/global/GameModule.h"

namespace gamehall {

/// The poker module's version record, which the hall reads whether or not the module is loaded.
inline GameVersion texasGameConfig()
{
    return {.updateVersionCode = 10,
        .version = "1.3.1",
        .name = std::string(g_Language->find("texas_AppName").value_or(""))};
}

} // namespace gamehall
