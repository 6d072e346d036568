// What a widget takes when it is made and not told otherwise. The `setDefault...` operations of the widget
// classes change these values for the rest of the run; an absent argument brings the built-in one back.
#pragma once

#include "VeskEngine/core/ImageSource.h"

#include <optional>
#include <string>
#include <vector>

namespace gamehall {

inline constexpr double kDefaultScrollBarWidth = 8;
inline constexpr double kDefaultMaxClickOffset = 5;

/// A setting that can return to its built-in value.
template <class T>
class Setting {
public:
    explicit Setting(T builtIn)
        : m_builtIn(std::move(builtIn))
    {
    }

    void set(std::optional<T> value) { m_value = std::move(value); }
    const T& get() const { return m_value ? *m_value : m_builtIn; }

private:
    T m_builtIn;
    std::optional<T> m_value;
};

struct EditDefaults {
    Setting<std::string> hintText{" "};
    Setting<Color> hintColor{Color{128, 128, 128}};
    Setting<double> maxClickOffset{kDefaultMaxClickOffset};
};

/// A kind of table view that sets none takes those of TableView.
struct TableDefaults {
    std::optional<double> scrollBarWidth;
    std::optional<double> maxClickOffset;
};

struct WidgetDefaults {
    using Pictures = std::vector<ImageSource>;

    Setting<int> flippingFrames{20};
    Setting<double> flippingSpeedFactor{0.01};
    Setting<double> flippingOverFactor{0.3};
    Setting<int> reboundFrames{20};
    Setting<double> unitTurningFactor{0.35};

    Setting<ImageSource> scrollBarImage{"ui/scroll.png"};
    Setting<double> scrollBarInvisibleTime{300};
    Setting<double> scrollBarSmallestLength{8};
    Setting<double> textViewScrollBarWidth{kDefaultScrollBarWidth};
    Setting<double> scrollViewScrollBarWidth{kDefaultScrollBarWidth};

    TableDefaults tableView;
    TableDefaults listView;
    TableDefaults gridView;
    TableDefaults viewPager;

    EditDefaults editText;
    EditDefaults editTextView;

    Setting<Pictures> checkBoxImages{Pictures{"ui/checkBox1.png", "ui/checkBox2.png"}};
    Setting<Pictures> radioButtonImages{Pictures{"ui/radioButton1.png", "ui/radioButton2.png"}};

    Setting<ImageSource> sliderBg{"ui/sliderBg.png"};
    Setting<ImageSource> sliderFg{"ui/sliderFg.png"};
    Setting<ImageSource> sliderButton{"ui/sliderBtn.png"};

    Setting<ImageSource> switchOn{"ui/switchOn.png"};
    Setting<ImageSource> switchOff{"ui/switchOff.png"};
    Setting<ImageSource> switchButton{"ui/switchButton.png"};

    Setting<double> toastDisplayTime{1500};
    ImageSource toastImage = "ui/toast_bg.png";
    std::optional<std::string> toastFontName;
    std::optional<double> toastFontSize;
    std::optional<Color> toastColor;
};

WidgetDefaults& widgetDefaults();

} // namespace gamehall
