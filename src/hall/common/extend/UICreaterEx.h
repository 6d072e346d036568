// The hall's additions to the UI factory. Like g_UICreater, each returns a node that the caller attaches.
#pragma once

#include "VeskEngine/core/Constants.h"
#include "VeskEngine/ui/Image.h"

#include <optional>
#include <string>

namespace gamehall {

class CircleImage;
class QRCodeImage;
class ScrollTextView;
class Slider;
class TextView;

namespace UICreaterEx {

struct SliderParams {
    std::optional<Insets> grid;
    bool buttonVisible = false;
};

struct TextViewParams {
    Align align = kAlignTopLeft;
    double fontSize = kDefaultFontSize;
    Color color{255, 255, 255};
};

CircleImage* createCircleImg(const ImageSource& file, const std::string& url = {});

/// With both a width and a height, the node takes that size.
QRCodeImage* createQRImage(const ImageSource& defaultFile, std::string str, std::optional<int> width = {},
    std::optional<int> height = {}, const ImageOptions& params = {});

/// An absent picture is the slider's default.
Slider* createSlider(double width, double height, std::optional<ImageSource> bgImage,
    std::optional<ImageSource> fgImage, std::optional<ImageSource> buttonImage = {},
    const SliderParams& params = {});

/// A width or height of 0 fits the view to the text.
TextView* createTextView(
    std::string text, double width = 0, double height = 0, const TextViewParams& params = {});
ScrollTextView* createScrollTextView(
    std::string text, double width = 0, double height = 0, const TextViewParams& params = {});

} // namespace UICreaterEx
} // namespace gamehall
