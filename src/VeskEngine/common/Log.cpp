#include "VeskEngine/common/Log.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/libs/JsonWrap.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

/// What setDebug() was given. Until then lines are written and records are dumped.
constinit Global<bool> s_debug;

bool isOff()
{
    return s_debug && !*s_debug;
}

} // namespace

void Log::setDebug(bool open)
{
    makeGlobal(s_debug) = open;
}

void Log::base(uint32_t color, std::string_view line)
{
    if (isOff())
        return;
    setLogColor(color);
    logLine(LogLevel::Info, line);
}

void Log::writeFile(std::string_view line)
{
    if (isOff())
        return;
    const platform::Clock& clock = platform::current().clock();
    const auto folder = platform::current().files().folder(platform::Storage::Log);
    platform::appendToFile(folder / clock.formatLocalTime("log_%Y_%m_%d.log"),
        fmt::format("{} : {}\n", clock.formatLocalTime("%Y-%m-%d %H:%M:%S"), maskSecrets(line)));
}

std::string Log::loadTable(const Json& record, const std::string& indentation)
{
    if (!record.is_structured())
        return json::printedForm(record);
    const std::string inner = indentation + "    ";
    std::string entries;
    int position = 0;
    for (const auto& [key, value] : record.items()) {
        const std::string label = record.is_array() ? std::to_string(++position) : '"' + key + '"';
        if (!value.is_null())
            entries += fmt::format(
                "{}[{}] = {}{}", inner, label, loadTable(value, inner), value.is_structured() ? "" : ";\n");
    }
    return fmt::format("\n{0}{{\n{1}{0}}}\n", indentation, entries);
}

void Log::append(std::string& line, const Json& value)
{
    if (!value.is_null())
        append(line, s_debug && *s_debug ? json::printedForm(value) : loadTable(value));
}

void FwLog(std::string_view text)
{
    Log::w(text);
}

} // namespace gamehall
