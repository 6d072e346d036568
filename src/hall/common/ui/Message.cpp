#include "hall/common/ui/Message.h"

#include "Rivulon/ui/RichText.h"
#include "VeskEngine/ui/Text.h"
#include "VeskEngine/util/StringLib.h"
#include "hall/common/language/Language.h"

#include <algorithm>
#include <cmath>

namespace gamehall {
namespace {

/// Nothing smaller can be read from a sofa.
constexpr double kSmallestFontSize = 18;

} // namespace

RichTextOptions richTextFromJson(const Json& settings)
{
    RichTextOptions options = RichTextOptions::fromJson(settings);
    if (field(settings, "str").is_null())
        options.str = g_Language->get("richText_no_text");
    return options;
}

double setFittedText(Text& view, std::string text, double fontSize, double maxWidth)
{
    const auto widthOf = [&](const std::string& shown) {
        view.setText(shown, {.width = 0, .height = 0, .fontSize = fontSize});
        return view.getSize().width;
    };
    // Glyphs do not shrink in exact proportion, so one step may not be enough.
    double width = widthOf(text);
    while (width > maxWidth && fontSize > kSmallestFontSize) {
        fontSize = std::max(kSmallestFontSize, std::floor(fontSize * maxWidth / width));
        width = widthOf(text);
    }
    for (int count = utf8len(text); width > maxWidth && count > 1;) {
        count = static_cast<int>(count * maxWidth / width);
        width = widthOf(utf8SubStr(text, count) + "...");
    }
    return fontSize;
}

DrawingBase* createMessageView(const Message& message, double maxWidth, double fontSize, Color color)
{
    if (const auto* rich = std::get_if<RichTextOptions>(&message)) {
        RichTextOptions options = *rich;
        options.rowWidth = std::min(options.rowWidth, maxWidth);
        return create<RichText>(std::move(options));
    }
    auto* text = create<Text>("", TextOptions{.color = color});
    setFittedText(*text, std::get<std::string>(message), fontSize, maxWidth);
    return text;
}

} // namespace gamehall
