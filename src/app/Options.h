// The command lines: that of gamehall and gamehall-drive, and that of gamehall-server.
#pragma once

#include "config/ServerList.h"
#include "platform/PlatformKind.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gamehall {

struct Options {
    /// Without one, the practice server runs inside the process.
    std::optional<ServerAddress> server;
    std::optional<std::filesystem::path> settingsFile;
    std::filesystem::path dataFolder;
    PlatformKind platform = kPlatformWin32;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool mute = false;
    std::optional<uint64_t> seed;
};

struct ServerOptions {
    ServerAddress listen{"127.0.0.1", 7000};
    std::optional<std::filesystem::path> settingsFile;
    std::optional<uint64_t> seed;
};

/// The exit code for a bad option, settings file or data folder.
inline constexpr int kExitBadInput = 2;

/// Its text is one line for the user.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// `arguments` begins with the program's name. Gives nothing after it has answered --help or --version on
/// `output`, and throws a UsageError for a bad option.
std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::ostream& output);
std::optional<ServerOptions> parseServerOptions(
    const std::vector<std::string>& arguments, std::ostream& output);

} // namespace gamehall
