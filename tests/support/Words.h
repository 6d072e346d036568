// Reads what a screen says from the texts that it draws.
#pragma once

#include <string>
#include <string_view>

namespace gamehall {

/// The text of one shown text: `shown` is a text, or a record with a `text`.
template <class Shown>
std::string_view textOf(const Shown& shown)
{
    if constexpr (requires { shown.text; })
        return shown.text;
    else
        return shown;
}

/// The shown texts one after another, with single blanks between their words: a rich text draws its words
/// apart, and this reads them as a sentence again.
template <class Texts>
std::string wordsOf(const Texts& texts)
{
    std::string all;
    for (const auto& shown : texts) {
        for (const char c : textOf(shown)) {
            if (c != ' ' && c != '\n')
                all += c;
            else if (!all.empty() && all.back() != ' ')
                all += ' ';
        }
        if (!all.empty() && all.back() != ' ')
            all += ' ';
    }
    return all;
}

} // namespace gamehall
