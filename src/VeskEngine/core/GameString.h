#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gamehall {

/// The engine layer's text tables and its conversions between encodings. A table is the asset
/// "texts/<name>.json", an object of texts.
class GameString {
public:
    GameString() = delete;

    /// The encoding of foreign texts on the desktop; an empty name changes nothing.
    static void setWin32Code(std::string_view code);

    /// Adds the texts of the table "<fileName>_<lang>" or, failing that, "<fileName>". Throws when neither
    /// can be read.
    static void load(std::string_view fileName, std::optional<std::string> lang = std::nullopt);
    static std::optional<std::string> get(const std::string& key);

    /// Every platform shows UTF-8, so the text stays as it is.
    static std::string convert2Platform(std::string text, std::string_view = {}) { return text; }
    static std::string convert(std::string text) { return convert2Platform(std::move(text)); }
    /// A text that is not valid in its encoding, or in one that is unknown, stays as it is.
    static std::string convert2UTF8(std::string text, std::optional<std::string> sourceCode = std::nullopt);
};

} // namespace gamehall
