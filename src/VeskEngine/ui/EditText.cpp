#include "VeskEngine/ui/EditText.h"

#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/ui/ImeBox.h"
#include "VeskEngine/ui/WidgetDefaults.h"
#include "platform/Platform.h"

#include <algorithm>
#include <utility>

namespace gamehall {
namespace {

void setHint(EditDefaults& defaults, std::optional<std::string> text, std::optional<Color> color)
{
    defaults.hintText.set(std::move(text));
    defaults.hintColor.set(color);
}

/// The field of each kind that the editor will close into.
struct FieldsBeingEdited {
    Ref<EditText> EditTextGlobal;
    Ref<EditTextView> EditTextViewGlobal;
};

constinit Global<FieldsBeingEdited> g_fieldsBeingEdited;

FieldsBeingEdited& beingEdited()
{
    return makeGlobal(g_fieldsBeingEdited);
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

bool EditField::openEditor(
    const Object& field, std::string defaultText, void (*closeEntry)(const std::string&, int))
{
    // The field's click callback may have ended it.
    if (field.isDestroyed())
        return false;
    const platform::ImeEditor::Request request{
        .text = std::move(defaultText),
        .inputMode = m_inputMode,
        .inputFlag = m_inputFlag,
        .returnType = m_inputReturnType,
        .maxLength = m_maxLength,
    };
    ImeBox::open(request,
        [closeEntry](const std::string& text, bool accepted) { closeEntry(text, accepted ? 1 : 0); });
    return true;
}

void EditField::closedEditor(const std::optional<std::string>& accepted)
{
    m_onEditorClose();
    if (accepted) {
        showTextOrHint(*accepted, {});
        m_onTextChange(getText());
    }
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

void EditText::revisePos()
{
    Text::revisePos();
    const DrawingBase* box = getParent();
    if (!isMeasured() || !box)
        return;
    const double margin = horizontalShare(getAlign()) == 0 ? std::max(getPos().x, 0.0) : 0;
    const Size room = box->getSize();
    const Point place = getUnalignPos();
    if (room.width > 2 * margin)
        setClip(true, margin - place.x, -place.y, room.width - 2 * margin, room.height);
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
    // Opening cancels an editor that is open already, whose close would forget this field.
    if (openEditor(*this, m_inputDefaultTextFlag ? getText() : "", event_ime_close_global))
        beingEdited().EditTextGlobal = this;
}

void EditText::openImeEdit()
{
    if (openEditor(*this, getText(), event_ime_close_global))
        beingEdited().EditTextGlobal = this;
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
    if (endsTap(touch) && m_enable && openEditor(*this, getText(), event_ime_close_global_view))
        beingEdited().EditTextViewGlobal = this;
}

void EditTextView::setDefaultHintText(std::optional<std::string> text, std::optional<Color> color)
{
    setHint(widgetDefaults().editTextView, std::move(text), color);
}

void EditTextView::setDefaultMaxClickOffset(std::optional<double> offset)
{
    widgetDefaults().editTextView.maxClickOffset.set(offset);
}

void event_ime_close_global(const std::string& newText, int flag)
{
    if (EditText* field = std::exchange(beingEdited().EditTextGlobal, {}))
        field->closedEditor(flag == 1 ? std::optional(newText) : std::nullopt);
}

void event_ime_close_global_view(const std::string& newText, int flag)
{
    if (EditTextView* field = std::exchange(beingEdited().EditTextViewGlobal, {}))
        field->closedEditor(flag == 1 ? std::optional(newText) : std::nullopt);
}

} // namespace gamehall
