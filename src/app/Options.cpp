#include "app/Options.h"

#include "wire/ParseNumber.h"

#include <cstdlib>
#include <ostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kSmallestSide = 160;
constexpr int kLargestSide = 8192;

[[noreturn]] void reject(std::string_view option, std::string_view value, std::string_view expected)
{
    throw UsageError(fmt::format("{}: \"{}\" is not {}", option, value, expected));
}

ServerAddress parseAddress(std::string_view option, std::string_view text)
{
    const size_t colon = text.rfind(':');
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    const int port = parseNumber<uint16_t>(text.substr(colon + 1)).value_or(0);
    if (colon == std::string_view::npos || host.empty() || port == 0)
        reject(option, text, "HOST:PORT with a port from 1 to 65535");
    return {std::string(host), port};
}

std::pair<int, int> parseSize(std::string_view text)
{
    const size_t cross = text.find('x');
    const int width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = parseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (cross == std::string_view::npos || std::min(width, height) < kSmallestSide
        || std::max(width, height) > kLargestSide)
        reject("--size", text, fmt::format("WxH with sides from {} to {}", kSmallestSide, kLargestSide));
    return {width, height};
}

PlatformKind parsePlatform(std::string_view text)
{
    constexpr std::pair<std::string_view, PlatformKind> kinds[] = {
        {"desktop", kPlatformWin32}, {"android", kPlatformAndroid}, {"ios", kPlatformIOS}};
    for (const auto& [name, kind] : kinds) {
        if (name == text)
            return kind;
    }
    reject("--platform", text, "desktop, android or ios");
}

uint64_t parseSeed(std::string_view text)
{
    const auto seed = parseNumber<uint64_t>(text);
    if (!seed)
        reject("--seed", text, "a whole number from 0 up");
    return *seed;
}

std::filesystem::path parsePath(std::string_view option, std::string_view text)
{
    if (text.empty())
        reject(option, text, "a path");
    return text;
}

std::filesystem::path defaultDataFolder()
{
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto dataHome = folder("XDG_DATA_HOME"); dataHome.is_absolute())
        return dataHome / "gamehall";
    if (const auto home = folder("HOME"); home.is_absolute())
        return home / ".local/share/gamehall";
    throw UsageError("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

using Text = const std::string&;

/// A parser whose options each take one text, which a function checks and stores.
class Parser : public CLI::App {
public:
    explicit Parser(std::string description)
        : CLI::App(std::move(description))
    {
        set_version_flag("--version", "Game Hall " GAMEHALL_VERSION);
    }

    void add(const char* name, const char* form, const char* help, const std::function<void(Text)>& take)
    {
        add_option_function<std::string>(name, take, help)->type_name(form);
    }

    /// False after it has answered --help or --version.
    bool read(const std::vector<std::string>& arguments, std::ostream& output)
    {
        name(std::filesystem::path(arguments.at(0)).filename());
        try {
            // It takes its arguments last first.
            parse(std::vector(arguments.rbegin(), arguments.rend() - 1));
            return true;
        } catch (const CLI::Success& answered) {
            exit(answered, output);
            return false;
        } catch (const CLI::ParseError& error) {
            throw UsageError(fmt::format("{} (see --help)", error.what()));
        }
    }
};

void describeOptions(Parser& parser, Options& options)
{
    parser.add("--server", "HOST:PORT", "Play on this hall server instead of the built-in practice server",
        [&](Text text) { options.server = parseAddress("--server", text); });
    parser.add("--settings", "FILE", "Addresses and keys, laid over the built-in settings",
        [&](Text text) { options.settingsFile = parsePath("--settings", text); });
    parser.add("--data-dir", "DIR", "Where the player's data is kept (default: $XDG_DATA_HOME/gamehall)",
        [&](Text text) { options.dataFolder = parsePath("--data-dir", text); });
    parser.add("--platform", "KIND", "Behave as this device: desktop (the default), android or ios",
        [&](Text text) { options.platform = parsePlatform(text); });
    parser.add("--size", "WxH", "The window's size in pixels (default: 1280x720)",
        [&](Text text) { std::tie(options.width, options.height) = parseSize(text); });
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    parser.add_flag("--mute", options.mute, "Play no sound");
    parser.add("--seed", "N", "Fix the random numbers, so that a run repeats",
        [&](Text text) { options.seed = parseSeed(text); });
}

} // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& arguments, std::ostream& output)
{
    Options options;
    Parser parser("Game Hall: Texas Hold'em for the TV. Play with the arrow keys, Enter, Esc (Back) and "
                  "Space (Menu).");
    describeOptions(parser, options);
    if (!parser.read(arguments, output))
        return std::nullopt;
    if (options.dataFolder.empty())
        options.dataFolder = defaultDataFolder();
    return options;
}

std::optional<ServerOptions> parseServerOptions(
    const std::vector<std::string>& arguments, std::ostream& output)
{
    ServerOptions options;
    Parser parser("Game Hall's practice server, for several players. Accounts last as long as it runs.");
    parser.add("--listen", "HOST:PORT", "Where players connect (default: 127.0.0.1:7000)",
        [&](Text text) { options.listen = parseAddress("--listen", text); });
    parser.add("--settings", "FILE", "The settings that hold the room key, as the players use them",
        [&](Text text) { options.settingsFile = parsePath("--settings", text); });
    parser.add("--seed", "N", "Fix the shuffle. Whoever knows the number knows the cards",
        [&](Text text) { options.seed = parseSeed(text); });
    return parser.read(arguments, output) ? std::optional(options) : std::nullopt;
}

} // namespace gamehall
