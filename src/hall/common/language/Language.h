#pragma once

#include "VeskEngine/core/Runtime.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace gamehall {

/// One of the text tables: every text that the hall and its games show by key.
class Language {
public:
    static constexpr std::string_view lan_EN = "lan_EN";
    static constexpr std::string_view lan_CH = "lan_CH";

    explicit Language(std::string_view table = lan_EN);

    std::optional<std::string_view> find(std::string_view key) const;
    /// A key that the table lacks is logged and gives the empty text.
    std::string get(std::string_view key) const;
    /// The text with each "{}" in it replaced by the next value.
    template <class... Values>
    std::string format(std::string_view key, const Values&... values) const
    {
        return fill(key, fmt::make_format_args(values...));
    }

    const std::map<std::string, std::string, std::less<>>& texts() const { return m_texts; }

private:
    std::string fill(std::string_view key, fmt::format_args values) const;

    std::map<std::string, std::string, std::less<>> m_texts;
};

inline constinit Global<Language> g_Language;

} // namespace gamehall
