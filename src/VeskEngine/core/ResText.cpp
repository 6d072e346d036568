#include "VeskEngine/core/ResText.h"

#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/System.h"
#include "platform/render/Renderer.h"
#include "platform/text/TextEngine.h"

namespace gamehall {
namespace {

constinit Global<TextOptions> g_TextDefaults;

TextOptions& defaults()
{
    return makeGlobal(g_TextDefaults);
}

} // namespace

ResText::ResText(std::string text, const TextOptions& options, TextLines lines)
    : m_text(std::move(text))
    , m_style{
          .align = kAlignLeft,
          .fontName = kDefaultFontName,
          .fontSize = kDefaultFontSize,
          .color = {kDefaultTextColorR, kDefaultTextColorG, kDefaultTextColorB},
          .multiLines = lines == kTextMultiLines,
      }
{
    apply(defaults());
    apply(options);
}

void ResText::setText(std::string text, const TextOptions& changes)
{
    const platform::TextStyle before = m_style;
    // A new box in full needs no measure of the present text.
    if (!changes.width || !changes.height)
        m_style.box = getSize();
    apply(changes);
    if (text == m_text && m_style == before)
        return;
    m_text = std::move(text);
    render();
}

void ResText::apply(const TextOptions& options)
{
    m_style.box = {options.width.value_or(m_style.box.width), options.height.value_or(m_style.box.height)};
    m_style.align = options.align.value_or(m_style.align);
    m_style.fontName = options.fontName.value_or(m_style.fontName);
    m_style.fontSize = options.fontSize.value_or(m_style.fontSize);
    m_style.color = options.color.value_or(m_style.color);
    m_style.bold = options.bold.value_or(m_style.bold);
    m_style.italic = options.italic.value_or(m_style.italic);
    if (options.shadow)
        m_style.shadow = options.shadow;
}

void ResText::prepare()
{
    if (!m_shaped)
        render();
}

void ResText::render()
{
    m_shaped = true;
    show(renderer().texts().set(m_text, m_style, System::getLayoutScale()));
}

void ResText::setDefaultColor(std::optional<Color> color)
{
    defaults().color = color;
}

void ResText::setDefaultFontNameAndSize(std::optional<std::string> fontName, std::optional<double> fontSize)
{
    defaults().fontName = std::move(fontName);
    defaults().fontSize = fontSize;
}

void ResText::setDefaultTextAlign(std::optional<Align> align)
{
    defaults().align = align;
}

} // namespace gamehall
