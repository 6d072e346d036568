#include "VeskEngine/util/StringLib.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr std::string_view kBlanks = " \t\n\r";
constexpr size_t kMobileNumberLength = 11;
constexpr int kLongestCharacter = 6;

bool isDigit(char byte)
{
    return byte >= '0' && byte <= '9';
}

bool isUrlSafe(char byte)
{
    return isDigit(byte) || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '.'
        || byte == '-';
}

} // namespace

std::string trim(std::string_view text)
{
    return ltrim(rtrim(text));
}

std::string ltrim(std::string_view text)
{
    return std::string(text.substr(std::min(text.find_first_not_of(kBlanks), text.size())));
}

std::string rtrim(std::string_view text)
{
    return std::string(text.substr(0, text.find_last_not_of(kBlanks) + 1));
}

std::vector<std::string> split(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    for (size_t end = 0; !delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string urlencodeChar(char byte)
{
    return fmt::format("%{:02X}", static_cast<unsigned char>(byte));
}

std::string urlencode(std::string_view text)
{
    std::string encoded;
    for (const char byte : text) {
        if (byte == '\n')
            encoded += urlencodeChar('\r');
        if (isUrlSafe(byte))
            encoded += byte;
        else
            encoded += byte == ' ' ? "+" : urlencodeChar(byte);
    }
    return encoded;
}

bool isPoneNum(std::string_view text)
{
    const std::string number = trim(text);
    return number.size() == kMobileNumberLength && std::ranges::all_of(number, isDigit) && number[0] == '1'
        && std::string_view("3458").find(number[1]) != std::string_view::npos;
}

std::vector<std::string_view> utf8Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // The leading ones of the first byte count the bytes of a character.
        const int length = std::countl_one(static_cast<unsigned char>(text.front()));
        characters.push_back(text.substr(0, std::clamp(length, 1, kLongestCharacter)));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

int utf8len(std::string_view text)
{
    return static_cast<int>(utf8Characters(text).size());
}

std::string utf8SubStr(std::string_view text, int count)
{
    std::string start;
    for (const std::string_view character : utf8Characters(text)) {
        start += character;
        if (count <= 1)
            break;
        --count;
    }
    return start;
}

} // namespace gamehall
