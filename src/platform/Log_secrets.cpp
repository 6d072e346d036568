#include "platform/Log.h"

#include <algorithm>
#include <cctype>

namespace gamehall {
namespace {

constexpr std::string_view kMask = "***";
constexpr size_t kNone = std::string_view::npos;

// Compared in lower case and without "_" and "-".
constexpr std::string_view kSecretEndings[] = {"ssid", "session", "sessionid", "sessionkey", "token",
    "password", "passwd", "pwd", "receipt", "receiptdata", "signature", "secret", "mtkey", "roomkey",
    "reportkey", "sigkey", "authorization", "cookie", "safecode",
    // All names of the device id, which is a guest's only credential.
    "guid", "uuid", "deviceid", "imsi"};
// As endings, these would also take "design" and "assign".
constexpr std::string_view kSecretNames[] = {"sig", "sign"};

bool isNameCharacter(unsigned char character)
{
    return std::isalnum(character) || character == '_' || character == '-';
}

bool isSecretName(std::string_view name)
{
    std::string plain;
    for (const unsigned char character : name) {
        if (std::isalnum(character))
            plain += static_cast<char>(std::tolower(character));
    }
    return std::ranges::count(kSecretNames, plain) > 0
        || std::ranges::any_of(kSecretEndings, [&](auto ending) { return plain.ends_with(ending); });
}

/// Where the value begins, for a name that ends at `position`; kNone when the name has no value.
size_t findValue(std::string_view text, size_t position)
{
    const size_t separator = text.find_first_not_of("\\\"'] ", position);
    if (separator == kNone || (text[separator] != ':' && text[separator] != '='))
        return kNone;
    return text.find_first_not_of(' ', separator + 1);
}

/// Where the quoted text that begins at `position` ends. Each level of JSON inside JSON doubles the
/// backslashes, so its own quotes carry `escapes` of them and a quote in the text carries more.
size_t findClosingQuote(std::string_view text, size_t position, char quote, size_t escapes)
{
    for (size_t run = 0; position < text.size(); ++position) {
        if (text[position] == quote && run % (2 * (escapes + 1)) == escapes)
            return position - escapes;
        run = text[position] == '\\' ? run + 1 : 0;
    }
    return text.size();
}

size_t findEndOfBrackets(std::string_view text, size_t position)
{
    for (int depth = 0; position < text.size(); ++position) {
        const char character = text[position];
        depth += (character == '{' || character == '[') - (character == '}' || character == ']');
        if (depth == 0)
            return position + 1;
    }
    return text.size();
}

struct Span {
    size_t begin = 0;
    size_t end = 0;
};

Span secretAt(std::string_view text, size_t value)
{
    const size_t first = text.find_first_not_of("\\\n ", value);
    if (first == kNone)
        return {value, text.size()};
    if (text[first] == '"' || text[first] == '\'')
        return {first + 1, findClosingQuote(text, first + 1, text[first], first - value)};
    if (text[first] == '{' || text[first] == '[')
        return {value, findEndOfBrackets(text, first)};
    // A blank does not end it: record dumps and header lines carry texts without quotes.
    return {value, std::min(text.find_first_of(",;&}]\"\n", value), text.size())};
}

} // namespace

std::string maskSecrets(std::string_view text)
{
    std::string masked;
    size_t copied = 0;
    for (size_t position = 0; position < text.size();) {
        const size_t nameEnd =
            std::find_if_not(text.begin() + position, text.end(), isNameCharacter) - text.begin();
        const bool secret = nameEnd > position && isSecretName(text.substr(position, nameEnd - position));
        const size_t value = secret ? findValue(text, nameEnd) : kNone;
        position = nameEnd + 1;
        if (value == kNone)
            continue;
        const auto [begin, end] = secretAt(text, value);
        masked.append(text.substr(copied, begin - copied)).append(end > begin ? kMask : "");
        position = copied = end;
    }
    return masked.append(text.substr(copied));
}

} // namespace gamehall
