#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"
#include "platform/input/ImeEditor.h"

namespace gamehall {

class Image;
class Text;

/// The face of the platform's input-method editor: the entry box and the on-screen keyboard over the dimmed
/// screen, which live for as long as the editor is open.
class ImeBox : public Node {
public:
    using CloseCallback = Callback<void(const std::string& text, bool accepted)>;

    /// Opens the editor and shows it. One that is open already is cancelled.
    static void open(const platform::ImeEditor::Request& request, CloseCallback onClose);

    ImeBox();

private:
    /// What the keys show besides their places.
    struct KeysLook {
        platform::ScreenKeyboard::Layout layout;
        platform::ScreenKeyboard::Shift shift;
        bool full;

        bool operator==(const KeysLook&) const = default;
    };

    void refresh();
    void showText();
    void showKeys(const KeysLook& look);
    void showFocus();

    Ref<Node> m_window;
    Ref<Text> m_text;
    Ref<Text> m_counter;
    Ref<Image> m_caret;
    Ref<Node> m_keys;
    Ref<Image> m_focus;
    std::optional<KeysLook> m_keysLook;
    Timer m_blink;
};

} // namespace gamehall
