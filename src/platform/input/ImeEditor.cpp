#include "platform/input/ImeEditor.h"

#include "platform/render/Window.h"

#include <utility>

#include <glib.h>

namespace gamehall::platform {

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
    const std::string before = m_text;
    if (const auto* typed = std::get_if<TextInput>(&event))
        append(typed->text);
    else if (const auto* key = std::get_if<KeyInput>(&event); key && key->down)
        press(*key);

    if (isOpen() && m_text != before)
        std::function(m_entry->onChange)();
    return true;
}

/// Leaves out control characters, bytes that are not UTF-8, and what goes beyond the limit.
void ImeEditor::append(std::string_view typed)
{
    for (int count = length(); !typed.empty() && (!m_request.maxLength || count < *m_request.maxLength);) {
        const gunichar character = g_utf8_get_char_validated(typed.data(), std::ssize(typed));
        const bool valid = g_unichar_validate(character);
        const size_t size = valid ? g_unichar_to_utf8(character, nullptr) : 1;
        if (valid && (character == '\n' || !g_unichar_iscntrl(character))) {
            m_text += typed.substr(0, size);
            ++count;
        }
        typed.remove_prefix(size);
    }
}

void ImeEditor::press(const KeyInput& key)
{
    if (key.code == kDesktopBackspace && !m_text.empty())
        m_text.resize(g_utf8_prev_char(m_text.c_str() + m_text.size()) - m_text.c_str());
    // The Enter that opened the editor may still be held down.
    else if ((key.code == kDesktopEnter || key.code == kDesktopEscape) && !key.repeat)
        finish(key.code == kDesktopEnter);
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
