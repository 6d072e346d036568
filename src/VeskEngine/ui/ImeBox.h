#pragma once

#include "VeskEngine/core/Timer.h"
#include "VeskEngine/ui/Node.h"
#include "platform/input/ImeEditor.h"

namespace gamehall {

class Image;
class Text;

/// The face of the platform's input-method editor: an entry box over the dimmed screen, which lives for as
/// long as the editor is open.
class ImeBox : public Node {
public:
    using CloseCallback = Callback<void(const std::string& text, bool accepted)>;

    /// Opens the editor and shows it. One that is open already is cancelled.
    static void open(const platform::ImeEditor::Request& request, CloseCallback onClose);

    ImeBox();

private:
    void refresh();

    Ref<Node> m_window;
    Ref<Text> m_text;
    Ref<Text> m_counter;
    Ref<Image> m_caret;
    Timer m_blink;
};

} // namespace gamehall
