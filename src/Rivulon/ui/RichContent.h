// What a rich text shows, and its settings. Toasts and dialogs take a coloured message in this form:
//
//     RichTextOptions{.str = {{.text = "Won "}, {.text = "500", .color = {255, 255, 0}}}, .fontSize = 30}
#pragma once

#include "VeskEngine/core/ImageSource.h"
#include "wire/Json.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamehall {

struct RichElement {
    enum class Type { Text, Br, Space, Image };

    static RichElement br(int count = 1) { return {.type = Type::Br, .count = count}; }
    static RichElement space(int count = 1) { return {.type = Type::Space, .count = count}; }
    static RichElement picture(ImageSource image) { return {.type = Type::Image, .image = std::move(image)}; }

    Type type = Type::Text;
    std::string text;
    Color color{255, 255, 255};
    /// That of the rich text when absent.
    std::optional<double> fontSize;
    /// The number of row breaks or blanks.
    int count = 0;
    ImageSource image;
    /// Further attributes of a tag, such as `id`. They do not change the display.
    std::map<std::string, std::string> attributes;
};

/// A list of elements. A text converts to one by its tags, as in "[type=text color=ffff00]500[/type]"; a text
/// without any is one white run.
struct RichContent {
    RichContent(std::string_view tagged);
    RichContent(const std::string& tagged);
    RichContent(const char* tagged);
    RichContent(std::vector<RichElement> list);
    RichContent(std::initializer_list<RichElement> list);

    std::vector<RichElement> elements;
};

struct RichTextOptions {
    /// Reads the settings as a server sends them, with every size held within sensible bounds.
    static RichTextOptions fromJson(const Json& settings);

    RichContent str = "传入的字符为nil";
    double fontSize = 22;
    double rowWidth = 1280;
    /// The least height of the node; the font size when absent.
    std::optional<double> rowHeight;
    double rowSpace = 0;
    /// No row is ever full, and the node is as wide as its content.
    bool isSingleLine = false;
};

/// Reads the last six characters as hexadecimal red, green and blue. A pair that is missing or bad gives 0.
Color getTextColor(std::string_view value);

} // namespace gamehall
