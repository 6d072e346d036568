#include "hall/common/extend/UICreaterEx.h"

#include "VeskEngine/ui/Slider.h"
#include "VeskEngine/ui/TextView.h"

namespace gamehall::UICreaterEx {
namespace {

TextOptions textOptions(double width, double height, const TextViewParams& params)
{
    return {.width = width,
        .height = height,
        .align = params.align,
        .fontSize = params.fontSize,
        .color = params.color};
}

} // namespace

Slider* createSlider(double width, double height, std::optional<ImageSource> bgImage,
    std::optional<ImageSource> fgImage, std::optional<ImageSource> buttonImage, const SliderParams& params)
{
    auto* slider = create<Slider>(Slider::Options{.width = width,
        .height = height,
        .images = {std::move(bgImage), std::move(fgImage), std::move(buttonImage)},
        .grid = params.grid});
    slider->setButtonVisible(params.buttonVisible);
    return slider;
}

TextView* createTextView(std::string text, double width, double height, const TextViewParams& params)
{
    return create<TextView>(std::move(text), textOptions(width, height, params));
}

} // namespace gamehall::UICreaterEx
