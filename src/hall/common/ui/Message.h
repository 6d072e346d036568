// The message of a toast or a dialog, and its view.
#pragma once

#include "Rivulon/ui/RichContent.h"

#include <string>
#include <variant>

namespace gamehall {

class DrawingBase;
class Text;

/// A plain text or a rich one.
using Message = std::variant<std::string, RichTextOptions>;

/// Rich text as a server sends it. Where it gives no text, the text tables' words for that stand in its
/// place.
RichTextOptions richTextFromJson(const Json& settings);

/// Sets the text at `fontSize`, or smaller where that would be wider than `maxWidth`. What is too
/// wide even at the smallest readable size is cut and ends in "...". Returns the size that it took.
double setFittedText(Text& view, std::string text, double fontSize, double maxWidth);

/// One line in the given size and colour, or rich text in its own; neither is wider than `maxWidth`.
DrawingBase* createMessageView(
    const Message& message, double maxWidth, double fontSize, Color color = {255, 255, 255});

} // namespace gamehall
