#pragma once

#include "VeskEngine/core/Constants.h"
#include "VeskEngine/core/Res.h"
#include "platform/text/TextStyle.h"

#include <optional>
#include <string>

namespace gamehall {

/// How a text looks, in layout units. What is absent takes the defaults of ResText or, in setText(), stays.
struct TextOptions {
    /// The box in which the text is aligned. It grows to hold the whole text, so 0 fits it to the text.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Align> align;
    std::optional<std::string> fontName;
    std::optional<double> fontSize;
    std::optional<Color> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<TextShadow> shadow;
};

/// A text as a picture, rasterised at the resolution of the screen. It is laid out, which reads its fonts,
/// only when its size or picture is first asked for.
class ResText : public ResPicture {
public:
    /// Several lines break at the width of the box.
    explicit ResText(std::string text, const TextOptions& options = {}, TextLines lines = kTextSingleLine);

    /// Without a width or height in `changes`, the present size is the box.
    void setText(std::string text, const TextOptions& changes = {});
    void setFontSize(double fontSize) { setText(m_text, {.fontSize = fontSize}); }
    void setColor(Color color) { setText(m_text, {.color = color}); }
    void setTextAlign(Align align) { setText(m_text, {.align = align}); }

    const std::string& getText() const { return m_text; }
    const platform::TextStyle& getStyle() const { return m_style; }
    /// The picture that drawings share, without laying the text out: it stays empty until then.
    const std::shared_ptr<platform::Picture>& unshapedPicture() const { return unpreparedPicture(); }

    static void setDefaultColor(std::optional<Color> color);
    static void setDefaultFontNameAndSize(
        std::optional<std::string> fontName, std::optional<double> fontSize);
    static void setDefaultTextAlign(std::optional<Align> align);

private:
    void apply(const TextOptions& options);
    void prepare() override;
    void render();

    std::string m_text;
    platform::TextStyle m_style;
    bool m_shaped = false;
};

} // namespace gamehall
