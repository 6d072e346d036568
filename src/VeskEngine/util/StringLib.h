// Helpers for texts in UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gamehall {

/// Without blanks, tabs, line feeds and carriage returns at both ends, at the start, at the end.
std::string trim(std::string_view text);
std::string ltrim(std::string_view text);
std::string rtrim(std::string_view text);

/// The pieces between the delimiters, empty ones included.
std::vector<std::string> split(std::string_view text, std::string_view delimiter);

std::string urlencodeChar(char byte);
/// The form encoding: "+" for a blank, and a carriage return before each line feed.
std::string urlencode(std::string_view text);

/// Whether the trimmed text is a mobile number of 11 digits.
bool isPoneNum(std::string_view text);

/// The characters one by one. A stray byte, or a character that is cut at the end, counts as one.
std::vector<std::string_view> utf8Characters(std::string_view text);
int utf8len(std::string_view text);
/// The first `count` characters, but at least one.
std::string utf8SubStr(std::string_view text, int count);

} // namespace gamehall
