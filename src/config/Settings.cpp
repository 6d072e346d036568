#include "config/Settings.h"

#include "wire/Json.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr size_t kReportKeyLength = 16;
constexpr size_t kRoomKeyLength = 32;
/// Settings take a few kilobytes; a file that goes on far beyond that, such as a device that never ends, is
/// none.
constexpr std::streamsize kLongestFile = std::streamsize{16} << 20;
constexpr size_t kReadBytes = 4096;

/// Takes the value of the setting `name`, or throws a SettingsError that says what it must be.
using Reader = std::function<void(const Json& value, const std::string& name)>;

void require(bool holds, const std::string& name, std::string_view expected)
{
    if (!holds)
        throw SettingsError(fmt::format("\"{}\" must be {}", name, expected));
}

Reader object(std::map<std::string, Reader> members)
{
    return [members = std::move(members)](const Json& value, const std::string& name) {
        require(value.is_object(), name.empty() ? "settings" : name, "an object");
        for (const auto& [key, member] : value.items()) {
            const std::string memberName = name.empty() ? key : fmt::format("{}.{}", name, key);
            const auto reader = members.find(key);
            if (reader == members.end())
                throw SettingsError(fmt::format("there is no setting {}", toJsonText(memberName)));
            reader->second(member, memberName);
        }
    };
}

template <class Target>
Reader text(Target& target, std::string_view expected, bool (*isValid)(std::string_view))
{
    return [=, &target](const Json& value, const std::string& name) {
        require(value.is_string() && isValid(value.get_ref<const std::string&>()), name, expected);
        target = value.get<std::string>();
    };
}

Reader wholeNumber(int& target)
{
    return [&target](const Json& value, const std::string& name) {
        require(value.is_number_unsigned() && value == checkint(value), name, "a whole number");
        target = checkint(value);
    };
}

Reader flag(bool& target)
{
    return [&target](const Json& value, const std::string& name) {
        require(value.is_boolean(), name, "true or false");
        target = value.get<bool>();
    };
}

bool consistsOf(std::string_view text, int (*isAllowed)(int))
{
    return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) { return isAllowed(c) != 0; });
}

bool isWord(std::string_view text)
{
    return consistsOf(text, std::isgraph);
}

bool isServer(std::string_view text)
{
    return isWord(text) && (text.starts_with("http://") || text.starts_with("https://"))
        && !text.ends_with('/');
}

Reader host(std::string& target)
{
    return text(target, "a host name or address", isWord);
}

Reader server(std::string& target)
{
    return text(target, "an address such as \"http://host:port\", with no slash at its end", isServer);
}

Reader environment(Settings::Environment& target)
{
    return object({
        {"hallHost", host(target.hallHost)},
        {"contentServer", server(target.contentServer)},
        {"webServer", server(target.webServer)},
        {"patchServer", server(target.patchServer)},
        {"manifestServer", server(target.manifestServer)},
    });
}

Reader project(ProjectConfig& target)
{
    const auto isEnvironment = [](std::string_view name) {
        return name == kVerOnline || name == kVerPrePublish || name == kVerTest;
    };
    const auto isDigits = [](std::string_view code) { return consistsOf(code, std::isdigit); };
    return object({
        {"verType", text(target.verType, R"("online", "prepublish" or "test")", isEnvironment)},
        {"simulate", flag(target.simulate)},
        {"appid", wholeNumber(target.appid)},
        {"DEBUG", wholeNumber(target.DEBUG)},
        {"versionCode", text(target.versionCode, "a text of digits", isDigits)},
        {"versionName", text(target.versionName, "a text without blanks", isWord)},
        {"guidTest", text(target.guidTest, "a text without blanks", isWord)},
    });
}

Reader settings(Settings& target)
{
    const auto isReportKey = [](std::string_view key) { return key.size() == kReportKeyLength; };
    const auto isRoomKey = [](std::string_view key) {
        return key.size() == kRoomKeyLength && consistsOf(key, std::isxdigit);
    };
    const Reader prepublish = object({
        {"hallHost", host(target.prepublish.hallHost)},
        {"webServer", server(target.prepublish.webServer)},
    });
    const Reader environments = object({
        {"online", environment(target.online)},
        {"prepublish", prepublish},
        {"test", environment(target.test)},
    });
    return object({
        {"project", project(target.project)},
        {"environments", environments},
        {"eventServer", server(target.eventServer)},
        {"crashServer", server(target.crashServer)},
        {"reportKey", text(target.reportKey, "a text of 16 characters", isReportKey)},
        {"roomKey", text(target.roomKey, "a text of 32 hexadecimal digits", isRoomKey)},
    });
}

Json parseFile(const std::filesystem::path& file)
{
    std::error_code unknown;
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file, unknown))
        throw SettingsError("the file cannot be read");
    std::string content;
    std::array<char, kReadBytes> part{};
    while (stream.read(part.data(), part.size()) || stream.gcount() > 0) {
        content.append(part.data(), static_cast<size_t>(stream.gcount()));
        if (std::ssize(content) > kLongestFile)
            throw SettingsError(fmt::format("the file is longer than {} bytes", kLongestFile));
    }
    std::string error;
    auto parsed = parseJson(content, &error);
    if (!parsed)
        throw SettingsError(error);
    return std::move(*parsed);
}

void readFile(const std::filesystem::path& file, Settings& target)
{
    try {
        settings(target)(parseFile(file), "");
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("settings file {}: {}", file.string(), error.what()));
    }
}

} // namespace

Settings loadSettings(const std::filesystem::path& shipped, const std::optional<std::filesystem::path>& user)
{
    Settings loaded;
    readFile(shipped, loaded);
    if (user)
        readFile(*user, loaded);
    return loaded;
}

} // namespace gamehall
