#pragma once

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// An on/off control that flips when its knob is dragged more than half way. It starts on.
class Switch : public Node {
public:
    /// An absent picture is the class default.
    struct Pictures {
        std::optional<ImageSource> onFile;
        std::optional<ImageSource> offFile;
        std::optional<ImageSource> buttonFile;
    };

    Switch();
    /// The switch keeps the proportions of its "on" picture, and is scaled to cover `size`. A length of 0
    /// is that of the picture.
    Switch(Size size, const Pictures& images);

    /// Calls no callback.
    void setChecked(bool checked);
    bool isChecked() const { return m_state; }
    void setOnChange(Callback<void(bool checked)> callback) { m_onChange = std::move(callback); }

    /// The size and the clip are fixed at construction, so both do nothing.
    using Node::setSize;
    void setSize(Length, Length) override {}
    void setClip(bool, double, double, double, double) override {}

    static void setDefaultImages(const Pictures& images);

private:
    double travel() const;
    void showState();
    /// Moves the knob and the tracks so far from their rest towards the other state.
    void slide(double distance);
    void onEventTouch(const TouchEvent& touch);

    Ref<Image> m_onImage;
    Ref<Image> m_offImage;
    Ref<Image> m_buttonImage;
    bool m_state = true;
    double m_dragingX = 0;
    Callback<void(bool)> m_onChange;
};

} // namespace gamehall
