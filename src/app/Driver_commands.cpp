#include "app/Driver.h"

#include "VeskEngine/util/StringLib.h"
#include "wire/ParseNumber.h"

#include <cmath>
#include <istream>
#include <ostream>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr double kLongestWaitMs = 1e9;

/// The first word of the text, and the rest.
std::pair<std::string, std::string> splitWord(std::string_view text)
{
    const std::string trimmed = trim(text);
    const size_t blank = std::min(trimmed.find_first_of(" \t"), trimmed.size());
    return {trimmed.substr(0, blank), ltrim(trimmed.substr(blank))};
}

double parseMilliseconds(std::string_view text)
{
    const double milliseconds = parseNumber<double>(text).value_or(-1);
    if (!(milliseconds >= 0 && milliseconds <= kLongestWaitMs))
        throw UsageError(fmt::format("\"{}\" is not a number of milliseconds", text));
    return milliseconds;
}

std::string_view required(std::string_view argument, std::string_view what)
{
    if (argument.empty())
        throw UsageError(fmt::format("{} is missing", what));
    return argument;
}

Json toJson(const std::vector<Driver::ScreenText>& texts)
{
    Json list = Json::array();
    for (const auto& [text, x, y] : texts)
        list.push_back({{"text", text}, {"x", std::lround(x)}, {"y", std::lround(y)}});
    return {{"ok", true}, {"texts", std::move(list)}};
}

Json toJson(const Driver::Stats& stats)
{
    const auto nameOrNull = [](const std::optional<std::string>& name) {
        return name ? Json(*name) : Json();
    };
    return {
        {"ok", true},
        {"scene", nameOrNull(stats.scene)},
        {"dialog", nameOrNull(stats.dialog)},
        {"drawings", stats.drawings},
        {"resources", stats.resources},
        {"anims", stats.anims},
        {"listeners", stats.listeners},
        {"framesDrawn", stats.framesDrawn},
        {"missingAssets", stats.missingAssets},
        {"errors", stats.errors},
    };
}

} // namespace

Json Driver::execute(std::string_view line)
{
    try {
        const auto [command, arguments] = splitWord(line);
        return carryOut(command, arguments);
    } catch (const std::runtime_error& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Driver::carryOut(std::string_view command, std::string_view arguments)
{
    if (command == "texts")
        return toJson(texts());
    if (command == "stats")
        return toJson(stats());
    if (command == "until") {
        const auto [milliseconds, text] = splitWord(arguments);
        return {{"ok", until(parseMilliseconds(milliseconds), required(text, "the text"))}};
    }

    if (command == "key")
        key(arguments);
    else if (command == "wait")
        wait(parseMilliseconds(arguments));
    else if (command != "shot")
        throw UsageError("the commands are key, wait, until, texts, shot and stats");
    else if (!shot(required(arguments, "the file")))
        throw UsageError(fmt::format("cannot write {}", arguments));
    return {{"ok", true}};
}

void Driver::serve(std::istream& input, std::ostream& output)
{
    for (std::string line; m_application.isRunning() && output && std::getline(input, line);)
        output << toJsonText(execute(line)) << std::endl;
}

} // namespace gamehall
