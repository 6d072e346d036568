#include "config/Endpoints.h"

#include "config/Settings.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall {
namespace {

struct Environment {
    std::string_view name;
    Settings::Environment Settings::*own;
    /// Whose server-list host and update endpoints it uses.
    Settings::Environment Settings::*files;
    int firstHallPort;
    int lastHallPort;
    std::string_view serverListPath;
    std::string_view feedbackPath;
    std::string_view submodFolder;
};

constexpr Environment kEnvironments[] = {
    {kVerOnline, &Settings::online, &Settings::online, 7021, 7030, "/tvhall/cdn/tv.hall.json",
        "/tvhall/tv_hall_online/static/feedback", "/tvhall/tv_hall_online"},
    {kVerPrePublish, &Settings::prepublish, &Settings::online, 9901, 9901, "/tvhall/cdn/tv.hall.pre.json",
        "/tvhall/tv_hall_pre/static/feedback", "/tvhall/tv_hall_online"},
    {kVerTest, &Settings::test, &Settings::test, 8101, 8103, "/tv_hall/static/tv.hall.json", "/feedback",
        "/tv_hall"},
};

const Environment* findEnvironment(std::string_view name)
{
    const auto* row = std::ranges::find(kEnvironments, name, &Environment::name);
    return row != std::end(kEnvironments) ? row : nullptr;
}

} // namespace

std::optional<ServerList> DefaultServerConfig(std::string_view environment)
{
    const Environment* row = findEnvironment(environment);
    if (!row)
        return std::nullopt;
    const Settings& settings = *g_Settings;
    if (settings.hallServer) {
        // A reconnect makes one attempt for each entry, up to three.
        return ServerList{.hall = std::vector(3, *settings.hallServer)};
    }

    ServerList list{.cdn = fmt::format("{}{}", (settings.*row->files).contentServer, row->serverListPath)};
    for (int port = row->firstHallPort; port <= row->lastHallPort; ++port)
        list.hall.push_back({(settings.*row->own).hallHost, port});
    return list;
}

std::optional<SystemEndpoints> SystemConfig(std::string_view environment)
{
    const Environment* row = findEnvironment(environment);
    if (!row)
        return std::nullopt;
    return SystemEndpoints{fmt::format("{}{}", (*g_Settings.*row->own).webServer, row->feedbackPath)};
}

std::optional<UpdateEndpoints> UpdateConfig(std::string_view environment)
{
    const Environment* row = findEnvironment(environment);
    if (!row)
        return std::nullopt;
    const Settings::Environment& servers = *g_Settings.*row->files;
    return UpdateEndpoints{
        .PATCH_URL = servers.patchServer + "/bigfile-ws/res_apk/",
        .VERSION_URL = servers.manifestServer + "/Zun_landlord/update/",
        .SUBMOD_URL =
            fmt::format("{}{}/index.php?action=submod.getSubmodConfig", servers.webServer, row->submodFolder),
    };
}

} // namespace gamehall
