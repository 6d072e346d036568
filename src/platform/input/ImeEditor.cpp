#include "platform/input/ImeEditor.h"

#include "platform/render/Window.h"

#include <utility>

#include <glib.h>

namespace gamehall::platform {
namespace {

using Action = ScreenKeyboard::Action;
using Shift = ScreenKeyboard::Shift;

std::optional<ScreenKeyboard::Move> moveOf(int code)
{
    switch (code) {
    case kDesktopLeft:
        return ScreenKeyboard::Move::Left;
    case kDesktopRight:
        return ScreenKeyboard::Move::Right;
    case kDesktopUp:
        return ScreenKeyboard::Move::Up;
    case kDesktopDown:
        return ScreenKeyboard::Move::Down;
    default:
        return std::nullopt;
    }
}

bool startsSentence(std::string_view text)
{
    return text.empty() || text.ends_with(". ") || text.ends_with("! ") || text.ends_with("? ");
}

} // namespace

void ImeEditor::open(Request request, std::function<void()> onChange, CloseCallback onClose)
{
    close();
    m_request = std::move(request);
    if (m_request.maxLength < 0)
        m_request.maxLength.reset();
    m_text.clear();
    // A lone blank is how a field says that it is empty; nobody wants to type behind it.
    if (m_request.text != " ")
        append(m_request.text);
    m_keyboard.reset(m_request.inputMode == kEditBoxInputModePhoneNumber ? ScreenKeyboard::Layout::Digits
                                                                         : ScreenKeyboard::Layout::Letters);
    // A text that is there already is most often taken as it is, and Enter on a keyboard takes it.
    if (!m_text.empty())
        m_keyboard.focusOn(Action::Done);
    followSentence();
    m_entry = Entry{std::move(onChange), std::move(onClose)};
    if (m_window)
        m_window->setTextInput(true);
}

int ImeEditor::length() const
{
    return static_cast<int>(g_utf8_strlen(m_text.c_str(), -1));
}

bool ImeEditor::handle(const InputEvent& event)
{
    if (!isOpen() || std::holds_alternative<WindowEvent>(event))
        return false;
    bool changed = false;
    if (const auto* typed = std::get_if<TextInput>(&event)) {
        append(typed->text);
        followSentence();
        // So that Enter accepts what was typed, as on any keyboard.
        m_keyboard.focusOn(Action::Done);
        changed = true;
    } else if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) {
        press(*key);
        changed = true;
    }
    if (isOpen() && changed)
        std::function(m_entry->onChange)();
    return true;
}

/// Leaves out control characters, bytes that are not UTF-8, a line break in a field of one line, and what
/// goes beyond the limit.
void ImeEditor::append(std::string_view typed)
{
    const bool breaksLines = m_request.inputMode == kEditBoxInputModeAny;
    for (int count = length(); !typed.empty() && (!m_request.maxLength || count < *m_request.maxLength);) {
        const gunichar character = g_utf8_get_char_validated(typed.data(), std::ssize(typed));
        const bool valid = g_unichar_validate(character);
        const size_t size = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        if (valid && ((character == '\n' && breaksLines) || !g_unichar_iscntrl(character))) {
            m_text += typed.substr(0, size);
            ++count;
        }
        typed.remove_prefix(size);
    }
}

void ImeEditor::deleteLast()
{
    if (!m_text.empty())
        m_text.resize(g_utf8_prev_char(m_text.c_str() + m_text.size()) - m_text.c_str());
    followSentence();
}

void ImeEditor::press(const KeyInput& key)
{
    const bool back = key.code == kDesktopBrowserBack;
    if (const auto move = moveOf(key.code))
        m_keyboard.move(*move);
    // Held down, Back clears the text but does not go on to close the editor.
    else if (key.code == kDesktopBackspace || (back && (!m_text.empty() || key.repeat)))
        deleteLast();
    // The Enter that opened the editor may still be held down.
    else if (key.repeat)
        return;
    else if (key.code == kDesktopEnter)
        pressKey(m_keyboard.focused());
    else if (key.code == kDesktopEscape || back)
        finish(false);
}

void ImeEditor::pressKey(const ScreenKeyboard::Key& key)
{
    switch (key.action) {
    case Action::Type:
        append(m_keyboard.textOf(key));
        followSentence();
        return;
    case Action::Space:
        append(" ");
        followSentence();
        return;
    case Action::Delete:
        return deleteLast();
    case Action::Shift:
        m_keyboard.setShift(m_keyboard.shift() == Shift::Off ? Shift::Locked : Shift::Off);
        return;
    case Action::Letters:
        return m_keyboard.setLayout(ScreenKeyboard::Layout::Letters);
    case Action::Digits:
        return m_keyboard.setLayout(ScreenKeyboard::Layout::Digits);
    case Action::Symbols:
        return m_keyboard.setLayout(ScreenKeyboard::Layout::Symbols);
    case Action::Done:
        return finish(true);
    }
}

void ImeEditor::followSentence()
{
    if (m_request.inputFlag == kEditBoxInputFlagInitialCapsSentence && m_keyboard.shift() != Shift::Locked)
        m_keyboard.setShift(startsSentence(m_text) ? Shift::Once : Shift::Off);
}

void ImeEditor::finish(bool accepted)
{
    const std::optional<Entry> entry = std::exchange(m_entry, std::nullopt);
    if (!entry)
        return;
    if (m_window)
        m_window->setTextInput(false);
    entry->onClose(std::exchange(m_text, {}), accepted);
}

} // namespace gamehall::platform
