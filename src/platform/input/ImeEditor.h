#pragma once

#include "platform/input/ImeModes.h"
#include "platform/input/InputEvent.h"
#include "platform/input/ScreenKeyboard.h"

#include <functional>
#include <optional>
#include <string>

namespace gamehall::platform {

class Window;

/// The input-method editor: one modal text entry at a time, worked with the remote through an on-screen
/// keyboard or typed on a real keyboard. While it is open it takes all keys, touches and typed text. OK
/// presses the focused key, which is Done after typing and when the entry opens on a text, so that Enter
/// accepts as on any keyboard. The remote's Back deletes and, on an empty text, cancels; Escape cancels at
/// once. Whoever opens it draws it.
class ImeEditor {
public:
    struct Request {
        std::string text;
        /// The first layout of the on-screen keyboard, and whether the text may break lines.
        EditBoxInputMode inputMode = kEditBoxInputModeAny;
        EditBoxInputFlag inputFlag = kEditBoxInputFlagNone;
        KeyboardReturnType returnType = kKeyboardReturnTypeDone;
        /// In characters. Absent or negative for no limit.
        std::optional<int> maxLength;
    };
    using CloseCallback = std::function<void(const std::string& text, bool accepted)>;

    /// The window, if there is one, delivers typed text while the editor is open.
    explicit ImeEditor(Window* window = nullptr)
        : m_window(window)
    {
    }

    /// Cancels an entry that is open already. `onChange` hears every change of the text or the keyboard.
    void open(Request request, std::function<void()> onChange, CloseCallback onClose);
    /// Cancels the entry, if there is one.
    void close() { finish(false); }

    bool isOpen() const { return m_entry.has_value(); }
    const Request& request() const { return m_request; }
    /// Always well-formed UTF-8.
    const std::string& text() const { return m_text; }
    /// In characters.
    int length() const;
    bool isFull() const { return m_request.maxLength && length() >= *m_request.maxLength; }
    const ScreenKeyboard& keyboard() const { return m_keyboard; }

    /// Returns whether the editor took the event.
    bool handle(const InputEvent& event);

private:
    struct Entry {
        std::function<void()> onChange;
        CloseCallback onClose;
    };

    void append(std::string_view typed);
    void deleteLast();
    void press(const KeyInput& key);
    void pressKey(const ScreenKeyboard::Key& key);
    /// Puts the capitals on for the first letter of a sentence, for a field that asks for it.
    void followSentence();
    void finish(bool accepted);

    Window* m_window;
    std::optional<Entry> m_entry;
    Request m_request;
    std::string m_text;
    ScreenKeyboard m_keyboard;
};

} // namespace gamehall::platform
