#include "Rivulon/UICreater.h"

#include "platform/Log.h"

namespace gamehall {
namespace {

template <class T>
T* placed(T* node, double x, double y)
{
    node->setPos(x, y);
    return node;
}

} // namespace

UICreater::UICreater()
{
    logInfo("UICreater:ctor");
}

Node* UICreater::createNode(double x, double y, double width, double height) const
{
    Node* node = placed(create<Node>(), x, y);
    node->setSize(width, height);
    return node;
}

Text* UICreater::createText(
    std::string str, double x, double y, std::optional<double> fontSize, std::optional<Color> color) const
{
    return createText(
        std::move(str), x, y, fontSize, color, {.align = kAlignCenter, .fontName = kDefaultFontName});
}

Text* UICreater::createText(std::string str, double x, double y, std::optional<double> fontSize,
    std::optional<Color> color, TextOptions params) const
{
    if (fontSize)
        params.fontSize = fontSize;
    if (color)
        params.color = color;
    Text* text = placed(create<Text>(std::move(str), params), x, y);
    text->setDebugName("UICreater|text");
    return text;
}

Image* UICreater::createImage(const ImageSource& file, double x, double y, const ImageOptions& params) const
{
    return placed(create<Image>(file, params), x, y);
}

Button* UICreater::createButton(const ImageSource& normalFile, const ImageSource& disableFile, double x,
    double y, const ImageOptions& params) const
{
    return placed(create<Button>(normalFile, disableFile, params), x, y);
}

RichText* UICreater::createRichText(RichTextOptions paramTab) const
{
    return create<RichText>(std::move(paramTab));
}

UrlImage* UICreater::createURLImage(
    const ImageSource& defaultFile, const std::string& url, const ImageOptions& params) const
{
    return create<UrlImage>(defaultFile, url, params);
}

} // namespace gamehall
