#pragma once

#include "VeskEngine/ui/Node.h"
#include "hall/common/ui/Message.h"

#include <optional>

namespace gamehall {

struct ToastData {
    std::optional<Message> msg;
    /// For a plain text.
    Color color{255, 255, 255};
    double fontSize = 48;
};

/// The hall's toast: a band across the screen, above every dialog and tied to no scene, that fades in, fades
/// out and removes itself. UIUtil shows them.
class Toast : public Node {
public:
    /// `onToastRemove` is called when the toast has gone, by itself or not.
    explicit Toast(const ToastData& data, Callback<void()> onToastRemove = {});

protected:
    void dtor() override;

private:
    Callback<void()> m_onToastRemove;
};

} // namespace gamehall
