#pragma once

#include "platform/input/ImeEditor.h"

#include <functional>
#include <string_view>

namespace gamehall {

/// Types on the editor's on-screen keyboard with the arrows and OK alone, as a viewer does: it looks where
/// the focus is and presses the arrows that lead to each key. A character that no key types fails the test.
class RemoteTypist {
public:
    /// Presses "up", "down", "left", "right" or "enter".
    using Press = std::function<void(std::string_view key)>;

    RemoteTypist(const platform::ImeEditor& editor, Press press)
        : m_editor(editor)
        , m_press(std::move(press))
    {
    }

    void type(std::string_view text);
    /// Goes to the first key with that action and presses OK.
    void press(platform::ScreenKeyboard::Action action);
    /// The keys pressed so far.
    int presses() const { return m_presses; }

private:
    void typeCharacter(std::string_view character);
    void goTo(int row, int key);
    void step(std::string_view key);

    const platform::ImeEditor& m_editor;
    Press m_press;
    int m_presses = 0;
};

} // namespace gamehall
