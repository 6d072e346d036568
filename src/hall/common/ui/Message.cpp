#include "hall/common/ui/Message.h"

#include "Rivulon/ui/RichText.h"
#include "VeskEngine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace gamehall {
namespace {

/// Nothing smaller can be read from a sofa.
constexpr double kSmallestFontSize = 18;

} // namespace

void setFittedText(Text& view, std::string text, double fontSize, double maxWidth)
{
    view.setText(text, {.width = 0, .height = 0, .fontSize = fontSize});
    if (const double width = view.getSize().width; width > maxWidth) {
        const double fitting = std::max(kSmallestFontSize, std::floor(fontSize * maxWidth / width));
        view.setText(std::move(text), {.width = 0, .height = 0, .fontSize = std::min(fontSize, fitting)});
    }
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
