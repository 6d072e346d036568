#include "hall/common/language/Language.h"

#include "platform/Log.h"
#include "platform/Platform.h"

namespace gamehall {

Language::Language(std::string_view table)
{
    // Without its table the program goes on wordless: the error screen would need the same file.
    const auto texts = platform::current().files().readJsonAsset(fmt::format("texts/{}.json", table));
    if (!texts) {
        logError("the text table {} cannot be read", table);
        return;
    }
    for (const auto& [key, text] : checktable(*texts).items())
        m_texts.emplace(key, checkstring(text));
}

std::optional<std::string_view> Language::find(std::string_view key) const
{
    const auto text = m_texts.find(key);
    if (text == m_texts.end())
        return std::nullopt;
    return text->second;
}

std::string Language::get(std::string_view key) const
{
    const auto text = find(key);
    if (!text)
        logError("there is no text for the key {}", key);
    return std::string(text.value_or(""));
}

std::string Language::fill(std::string_view key, fmt::format_args values) const
{
    std::string pattern = get(key);
    try {
        return fmt::vformat(pattern, values);
    } catch (const fmt::format_error& error) {
        logError("the text {} does not fit its values: {}", key, error.what());
        return pattern;
    }
}

} // namespace gamehall
