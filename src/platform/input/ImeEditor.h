#pragma once

#include "platform/input/InputEvent.h"

#include <functional>
#include <optional>
#include <string>

namespace gamehall::platform {

class Window;

/// The input-method editor: one modal text entry at a time. While it is open it takes all keys, touches and
/// typed text. Enter accepts and Back cancels. Whoever opens it draws it.
class ImeEditor {
public:
    struct Request {
        std::string text;
        /// Wishes for a keyboard on the screen, which a real keyboard has no use for.
        int inputMode = 0;
        int inputFlag = 0;
        int returnType = 0;
        /// In characters. Absent or negative for no limit.
        std::optional<int> maxLength;
    };
    using CloseCallback = std::function<void(const std::string& text, bool accepted)>;

    /// The window, if there is one, delivers typed text while the editor is open.
    explicit ImeEditor(Window* window = nullptr)
        : m_window(window)
    {
    }

    /// Cancels an entry that is open already.
    void open(Request request, std::function<void()> onChange, CloseCallback onClose);
    /// Cancels the entry, if there is one.
    void close() { finish(false); }

    bool isOpen() const { return m_entry.has_value(); }
    const Request& request() const { return m_request; }
    /// Always well-formed UTF-8.
    const std::string& text() const { return m_text; }
    /// In characters.
    int length() const;

    /// Returns whether the editor took the event.
    bool handle(const InputEvent& event);

private:
    struct Entry {
        std::function<void()> onChange;
        CloseCallback onClose;
    };

    void append(std::string_view typed);
    void press(const KeyInput& key);
    void finish(bool accepted);

    Window* m_window;
    std::optional<Entry> m_entry;
    Request m_request;
    std::string m_text;
};

} // namespace gamehall::platform
