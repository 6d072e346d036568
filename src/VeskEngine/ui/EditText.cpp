#include "VeskEngine/ui/EditText.h"

#include "VeskEngine/ui/ImeBox.h"
#include "VeskEngine/ui/WidgetDefaults.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

void setHint(EditDefaults& defaults, std::optional<std::string> text, std::optional<Color> color)
{
    defaults.hintText.set(std::move(text));
    defaults.hintColor.set(color);
}

} // namespace

EditField::EditField(const EditDefaults& defaults, const TextOptions& options, EditBoxInputMode mode)
    : m_defaults(defaults)
    , m_textColor(options.color.value_or(Color()))
    , m_hintText(convert2SafeString(defaults.hintText.get()))
    , m_hintColor(defaults.hintColor.get())
    , m_inputMode(mode)
{
    setMaxClickOffset();
}

void EditField::setHintText(std::string text, std::optional<Color> color)
{
    const bool wasEmpty = showsHint() || shownText() == " ";
    m_hintText = convert2SafeString(std::move(text));
    m_hintColor = color.value_or(m_defaults.hintColor.get());
    if (wasEmpty || showsHint())
        showTextOrHint({}, {});
}

void EditField::setMaxClickOffset(std::optional<double> offset)
{
    m_maxClickOffset = offset.value_or(m_defaults.maxClickOffset.get());
}

bool EditField::getInputState()
{
    return platform::current().ime().isOpen();
}

void EditField::showTextOrHint(std::string text, TextOptions changes)
{
    m_textColor = changes.color.value_or(m_textColor);
    const bool hint = text.empty() || text == m_hintText;
    changes.color = hint ? m_hintColor : m_textColor;
    showText(hint ? m_hintText : std::move(text), changes);
}

bool EditField::endsTap(const TouchEvent& touch)
{
    if (touch.action == kFingerDown)
        m_tapStart = touchPoint(touch);
    if (touch.action != kFingerUp)
        return false;
    const std::optional<Point> start = std::exchange(m_tapStart, std::nullopt);
    return start && strayFrom(*start, touch) <= m_maxClickOffset && isInside(touch);
}

void EditField::openEditor(Object& field, std::string defaultText)
{
    // The field's click callback may have ended it.
    if (field.isDestroyed())
        return;
    const platform::ImeEditor::Request request{
        .text = std::move(defaultText),
        .inputMode = m_inputMode,
        .inputFlag = m_inputFlag,
        .returnType = m_inputReturnType,
        .maxLength = m_maxLength,
    };
    ImeBox::open(request, handler(&field, [this](const std::string& text, bool accepted) {
        if (!accepted)
            return;
        showTextOrHint(text, {});
        m_onTextChange(getText());
    }));
}

void EditField::closeEditor()
{
    platform::current().ime().close();
}

EditText::EditText(std::string text, const TextOptions& options)
    : Text(std::move(text), options)
    , EditField(widgetDefaults().editText, options, kEditBoxInputModeSingleLine)
{
    setOnClick({});
}

void EditText::dtor()
{
    closeEditor();
    Text::dtor();
}

void EditText::setText(std::string text, const TextOptions& changes)
{
    showTextOrHint(std::move(text), changes);
}

std::string EditText::getText() const
{
    return showsHint() ? " " : shownText();
}

void EditText::onClick(const TouchEvent& touch)
{
    if (!endsTap(touch) || !getEnable())
        return;
    m_onClick(touch);
    openEditor(*this, m_inputDefaultTextFlag ? getText() : "");
}

void EditText::setDefaultHintText(std::optional<std::string> text, std::optional<Color> color)
{
    setHint(widgetDefaults().editText, std::move(text), color);
}

void EditText::setDefaultMaxClickOffset(std::optional<double> offset)
{
    widgetDefaults().editText.maxClickOffset.set(offset);
}

EditTextView::EditTextView(std::string text, const TextOptions& options)
    : TextView(std::move(text), options)
    , EditField(widgetDefaults().editTextView, options, kEditBoxInputModeAny)
{
}

void EditTextView::dtor()
{
    closeEditor();
    TextView::dtor();
}

void EditTextView::setText(std::string text, const TextOptions& changes)
{
    showTextOrHint(std::move(text), changes);
}

std::string EditTextView::getText() const
{
    return showsHint() ? "" : shownText();
}

void EditTextView::onEventTouch(const TouchEvent& touch)
{
    TextView::onEventTouch(touch);
    if (endsTap(touch) && m_enable)
        openEditor(*this, getText());
}

void EditTextView::setDefaultHintText(std::optional<std::string> text, std::optional<Color> color)
{
    setHint(widgetDefaults().editTextView, std::move(text), color);
}

void EditTextView::setDefaultMaxClickOffset(std::optional<double> offset)
{
    widgetDefaults().editTextView.maxClickOffset.set(offset);
}

} // namespace gamehall
