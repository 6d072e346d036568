#pragma once

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/core/Runtime.h"
#include "config/ServerList.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace gamehall {

/// The addresses and keys of one deployment. A "server" is the start of a URL, such as "http://host:port".
struct Settings {
    struct Environment {
        std::string hallHost;
        std::string contentServer;
        std::string webServer;
        std::string patchServer;
        std::string manifestServer;
    };

    ProjectConfig project;
    Environment online;
    /// Has a hall host and a web server of its own; its server list and its updates come from `online`.
    Environment prepublish;
    Environment test;
    std::string eventServer;
    std::string crashServer;
    /// Signs the usage reports.
    std::string reportKey;
    /// Sent with every request to enter or rejoin a room.
    std::string roomKey;

    /// From the command line, or the practice server: the only hall server, whatever list is saved or
    /// configured.
    std::optional<ServerAddress> hallServer;
};

inline constinit Global<Settings> g_Settings;

/// Its text is one line for the user.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the shipped settings and lays the user's file, which may name any of them, over those. Throws a
/// SettingsError for a file that cannot be read, an unknown name or an unusable value.
Settings loadSettings(
    const std::filesystem::path& shipped, const std::optional<std::filesystem::path>& user = std::nullopt);

} // namespace gamehall
