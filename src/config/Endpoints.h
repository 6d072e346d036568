// What the program reaches in each server environment: the hosts of g_Settings with their fixed ports and
// paths. Each table gives nothing for an unknown environment.
#pragma once

#include "config/ServerList.h"

#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

struct SystemEndpoints {
    std::string FEEDBACK_URL;
};

struct UpdateEndpoints {
    /// The folders of the patches and of the manifests; both end in a slash.
    std::string PATCH_URL;
    std::string VERSION_URL;
    std::string SUBMOD_URL;
};

/// When the settings name one `hallServer`, the list holds that three times and has no `cdn`.
std::optional<ServerList> DefaultServerConfig(std::string_view environment);
std::optional<SystemEndpoints> SystemConfig(std::string_view environment);
std::optional<UpdateEndpoints> UpdateConfig(std::string_view environment);

} // namespace gamehall
