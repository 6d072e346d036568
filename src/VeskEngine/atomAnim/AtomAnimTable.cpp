#include "VeskEngine/atomAnim/AtomAnimTable.h"

#include "VeskEngine/util/StringLib.h"
#include "wire/ParseNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace gamehall {
namespace {

constexpr const char* kListKey = "children";

/// A character of a text, and what stands for it behind a backslash.
constexpr std::pair<char, std::string_view> kEscapes[] = {
    {'"', "\""}, {'\\', "\\"}, {'\n', "\n"}, {'\r', "r"}, {'\0', "000"}};

std::string quote(std::string_view text)
{
    std::string quoted = "\"";
    for (const char character : text) {
        const auto* escape =
            std::ranges::find(kEscapes, character, &std::pair<char, std::string_view>::first);
        if (escape == std::end(kEscapes))
            quoted += character;
        else
            quoted.append("\\").append(escape->second);
    }
    return quoted + '"';
}

std::string valueText(const Json& value, const std::string& indent)
{
    if (value.is_structured())
        return table2String(value, indent);
    if (value.is_string())
        return quote(value.get_ref<const std::string&>());
    if (!value.is_number())
        return checkbool(value) ? "true" : "false";
    // Adding 0 takes the sign off a negative zero.
    const double number = value.get<double>() + 0.0;
    return fmt::format("{:.{}f}", number, number == std::floor(number) ? 0 : 3);
}

class Parser {
public:
    struct Fault : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit Parser(std::string_view text)
        : m_text(text)
        , m_rest(text)
    {
    }

    AtomAnimTable table()
    {
        const std::string name = trim(takeUntil("="));
        expect("=");
        expect("{");
        Json root = record(1);
        skipBlanks();
        if (!m_rest.empty())
            fail("text follows the table");
        return {name, std::move(root)};
    }

private:
    static constexpr std::string_view kBlanks = " \t\r\n";

    [[noreturn]] void fail(std::string_view fault) const
    {
        const std::string_view read = m_text.substr(0, m_text.size() - m_rest.size());
        throw Fault(fmt::format("line {}: {}", std::ranges::count(read, '\n') + 1, fault));
    }

    void skipBlanks() { m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks), m_rest.size())); }

    bool takeExactly(std::string_view token)
    {
        const bool found = m_rest.starts_with(token);
        m_rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    bool take(std::string_view token)
    {
        skipBlanks();
        return takeExactly(token);
    }

    void expect(std::string_view token)
    {
        if (!take(token))
            fail(fmt::format("{} is missing", token));
    }

    std::string_view takeUntil(std::string_view stops)
    {
        const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    /// Begins behind the opening quote.
    std::string text()
    {
        std::string result(takeUntil("\"\\"));
        while (!takeExactly("\"")) {
            if (!takeExactly("\\"))
                fail("a text is not closed");
            const auto* escape =
                std::ranges::find_if(kEscapes, [&](const auto& row) { return takeExactly(row.second); });
            if (escape == std::end(kEscapes))
                fail("a backslash stands before an unknown character");
            result.append(1, escape->first).append(takeUntil("\"\\"));
        }
        return result;
    }

    Json value(int depth)
    {
        if (take("{"))
            return record(depth + 1);
        if (take("\""))
            return text();
        if (take("true"))
            return true;
        if (take("false"))
            return false;
        const auto number = parseNumber<double>(takeUntil(",}\n"));
        if (!number || !std::isfinite(*number))
            fail("a value is missing");
        return *number;
    }

    void namedField(Json& fields, int depth)
    {
        expect("\"");
        const std::string name = text();
        expect("]");
        expect("=");
        Json content = value(depth);
        const bool onlyItems = content.is_object() && content.size() == content.count(kListKey);
        fields[name] = onlyItems ? content.value(kListKey, Json::array()) : std::move(content);
    }

    /// Begins behind the opening brace.
    Json record(int depth)
    {
        if (depth > AtomAnimTable::kDeepestNesting)
            fail("the records are nested too deeply");
        Json fields = Json::object();
        Json items = Json::array();
        while (!take("}")) {
            if (take("["))
                namedField(fields, depth);
            else
                items.push_back(value(depth));
            if (!take(",")) {
                expect("}");
                break;
            }
        }
        if (!items.empty())
            fields[kListKey] = std::move(items);
        return fields;
    }

    std::string_view m_text;
    std::string_view m_rest;
};

} // namespace

std::optional<AtomAnimTable> AtomAnimTable::parse(std::string_view text, std::string& error)
{
    try {
        return Parser(text).table();
    } catch (const Parser::Fault& fault) {
        error = fault.what();
        return std::nullopt;
    }
}

std::string AtomAnimTable::toText() const
{
    return name + " = " + table2String(root);
}

std::string table2String(const Json& record, const std::string& indent)
{
    const std::string inner = indent + '\t';
    std::string text = "{\n";
    for (const Json& item : record.is_array() ? record : field(record, kListKey))
        text += fmt::format("{}{},\n", inner, valueText(item, inner));
    if (record.is_object()) {
        for (const auto& named : record.items()) {
            if (named.key() != kListKey)
                text +=
                    fmt::format("{}[{}] = {},\n", inner, quote(named.key()), valueText(named.value(), inner));
        }
    }
    return text + indent + "}";
}

} // namespace gamehall
