// Finds the Chinese words that an English screen must not show.
#pragma once

#include "support/Words.h"

#include <string>
#include <string_view>
#include <vector>

namespace gamehall {

/// Whether `text`, read as UTF-8, holds a character of the Chinese, Japanese or Korean blocks: ideographs,
/// kana, hangul, their punctuation such as "，" and "。", and the full-width forms such as "￥".
inline bool hasCjk(std::string_view text)
{
    constexpr std::pair<char32_t, char32_t> kBlocks[] = {{0x2E80, 0x2FDF}, {0x3000, 0x30FF}, {0x3400, 0x4DBF},
        {0x4E00, 0x9FFF}, {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}};
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        for (const auto& [first, last] : kBlocks) {
            if (code >= first && code <= last)
                return true;
        }
        i += length;
    }
    return false;
}

/// Those of the shown texts that hold such characters: `texts` lists texts, or records with a `text`.
template <class Texts>
std::vector<std::string> withCjk(const Texts& texts)
{
    std::vector<std::string> found;
    for (const auto& shown : texts) {
        if (hasCjk(textOf(shown)))
            found.emplace_back(textOf(shown));
    }
    return found;
}

} // namespace gamehall
