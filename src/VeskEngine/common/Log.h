#pragma once

#include "wire/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace gamehall {

namespace detail {

struct LogStyle {
    std::string_view prefix;
    uint32_t color = 0;
    bool toFile = false;

    constexpr LogStyle withFile() const { return {prefix, color, true}; }

    /// A value is anything that fmt prints, a Json, or an optional, which leaves no trace when it is empty.
    template <class... Values>
    void operator()(std::string_view tag, const Values&... values) const;
};

} // namespace detail

/// Tagged lines with a level: `Log::d("net", url, 5)`. The forms that end in WF also append the line to the
/// day's file in the log folder.
class Log {
public:
    Log() = delete;

    static constexpr detail::LogStyle v{"VERBORSE--", 0x008000};
    static constexpr detail::LogStyle d{"DEBUG--", 0xFFFF00};
    static constexpr detail::LogStyle i{"INFO--", 0x00FFFF};
    static constexpr detail::LogStyle e{"ERROR--", 0xFF0000};
    static constexpr detail::LogStyle w{"WARN--", 0xFF8080};
    static constexpr detail::LogStyle a{"ASSERT--", 0xFFFFFF};
    static constexpr detail::LogStyle vWF = v.withFile();
    static constexpr detail::LogStyle dWF = d.withFile();
    static constexpr detail::LogStyle iWF = i.withFile();
    static constexpr detail::LogStyle eWF = e.withFile();
    static constexpr detail::LogStyle wWF = w.withFile();
    static constexpr detail::LogStyle aWF = a.withFile();

    /// On: records are written as JSON text instead of the indented dump. Off: nothing is written.
    static void setDebug(bool open);

    template <class... Values>
    static std::string getData(std::string_view prefix, std::string_view tag, const Values&... values)
    {
        std::string line = fmt::format("{}{} : ", prefix, tag);
        (append(line, values), ...);
        return line;
    }
    static void base(uint32_t color, std::string_view line);
    static void writeFile(std::string_view line);
    /// The indented dump of a record; the printed form of any other value.
    static std::string loadTable(const Json& record, const std::string& indentation = "");

private:
    static void append(std::string& line, const Json& value);
    template <class Value>
    static void append(std::string& line, const Value& value)
    {
        line += fmt::format("{}  ", value);
    }
    template <class Value>
    static void append(std::string& line, const std::optional<Value>& value)
    {
        if (value)
            append(line, *value);
    }
};

template <class... Values>
void detail::LogStyle::operator()(std::string_view tag, const Values&... values) const
{
    const std::string line = Log::getData(prefix, tag, values...);
    Log::base(color, line);
    if (toFile)
        Log::writeFile(line);
}

/// The engine layer's warning.
void FwLog(std::string_view text);

} // namespace gamehall
