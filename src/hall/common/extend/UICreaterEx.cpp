#include "hall/common/extend/UICreaterEx.h"

#include "VeskEngine/ui/Slider.h"
#include "hall/common/ui/CircleImage.h"
#include "hall/common/ui/QRCodeImage.h"
#include "hall/common/ui/ScrollTextView.h"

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

CircleImage* createCircleImg(const ImageSource& file, const std::string& url)
{
    return create<CircleImage>(file, url);
}

QRCodeImage* createQRImage(const ImageSource& defaultFile, std::string str, std::optional<int> width,
    std::optional<int> height, const ImageOptions& params)
{
    auto* image = create<QRCodeImage>(defaultFile, std::move(str), width, height, params);
    if (width && height)
        image->setSize(*width, *height);
    return image;
}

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

ScrollTextView* createScrollTextView(
    std::string text, double width, double height, const TextViewParams& params)
{
    return create<ScrollTextView>(std::move(text), textOptions(width, height, params));
}

} // namespace gamehall::UICreaterEx
