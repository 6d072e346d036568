#pragma once

#include "VeskEngine/ui/Image.h"
#include "VeskEngine/ui/Node.h"

namespace gamehall {

/// A horizontal bar filled from 0 to 1, with a knob on the end of the filling. It starts full.
class Slider : public Node {
public:
    /// An absent picture is the class default.
    struct Pictures {
        std::optional<ImageSource> bgImage;
        std::optional<ImageSource> fgImage;
        std::optional<ImageSource> buttonImage;
    };
    struct Options {
        /// Below 1, that of the background picture.
        double width = 0;
        double height = 0;
        Pictures images;
        /// The nine-grid borders of the background and the foreground.
        std::optional<Insets> grid;
    };

    Slider();
    explicit Slider(const Options& options);

    /// Clamps to 0..1 and calls no callback.
    void setProgress(double progress);
    double getProgress() const { return m_progress; }

    /// A disabled knob is grey and cannot be dragged; the bar still takes touches.
    void setEnable(bool enable);
    void setButtonVisible(bool visible) { m_button->setVisible(visible); }
    void setImages(const Pictures& images);

    void setOnChange(Callback<void(double progress)> callback) { m_onChange = std::move(callback); }
    void setOnChangeFinish(Callback<void()> callback) { m_onChangeFinish = std::move(callback); }

    static void setDefaultImages(const Pictures& images);

protected:
    void reviseSize() override;

private:
    void onEventButtonTouch(const TouchEvent& touch);
    void onEventBarTouch(const Image& bar, const TouchEvent& touch);

    Ref<Image> m_bg;
    Ref<Image> m_fg;
    Ref<Image> m_button;
    double m_progress = 1;
    double m_dragingX = 0;
    Callback<void(double)> m_onChange;
    Callback<void()> m_onChangeFinish;
};

} // namespace gamehall
