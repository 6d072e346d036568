#include "hall/common/ui/ImageNum.h"

#include "VeskEngine/core/DrawingImage.h"

#include <algorithm>

namespace gamehall {

ImageNum::ImageNum(Pictures images, std::vector<std::string> textArray)
    : m_images(std::move(images))
    , m_texts(std::move(textArray))
{
}

ImageNum::ImageNum(const std::vector<ImageSource>& filenameArray, std::vector<std::string> textArray,
    std::optional<ImageFormat> fmt, std::optional<ImageFilter> filter)
    : m_texts(std::move(textArray))
{
    for (const ImageSource& file : filenameArray)
        m_images.push_back(std::make_shared<ResImage>(file, fmt, filter));
}

void ImageNum::setString(std::string_view text)
{
    clearUnits();
    for (size_t i = 0; i < text.size(); ++i)
        addUnitFor(text.substr(i, 1));
}

void ImageNum::setText(std::string_view text)
{
    clearUnits();
    addUnitFor(text);
}

void ImageNum::addUnitFor(std::string_view text)
{
    if (const auto found = std::ranges::find(m_texts, text); found != m_texts.end())
        addUnit(static_cast<size_t>(found - m_texts.begin()) + 1);
}

void ImageNum::addUnit(size_t index)
{
    if (index < 1 || index > m_images.size())
        return;
    const ResPicture& picture = *m_images[index - 1];
    const double width = m_unitSize.width != 0 ? m_unitSize.width : picture.getWidth();
    auto* unit = add<DrawingImage>(picture);
    unit->setSize(width, m_unitSize.height != 0 ? m_unitSize.height : picture.getHeight());

    const double offset = m_offset.value_or(width);
    if (offset >= 0) {
        unit->setPos(m_nextX, 0);
        setSize(m_nextX + width, {});
        m_nextX += offset;
        return;
    }
    m_leftwards.emplace_back(unit);
    const double span = offset * static_cast<double>(m_leftwards.size());
    double x = span;
    for (DrawingBase* placed : m_leftwards) {
        placed->setPos(x, 0);
        x -= offset;
    }
    setSize(width - span, {});
}

void ImageNum::clearUnits()
{
    removeAllChildren();
    m_leftwards.clear();
    m_nextX = 0;
}

} // namespace gamehall
