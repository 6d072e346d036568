#include "hall/common/ui/CircleImage.h"

#include "Rivulon/ui/UrlImage.h"
#include "VeskEngine/core/DrawingAdapters.h"

namespace gamehall {
namespace {

constexpr const char* kMaskFile = "hall/common/mask/circle.png";
constexpr const char* kSideFile = "hall/common/mask/circle_yellow.png";
constexpr double kDefaultRadius = 52;
constexpr double kLineSize = 2;

} // namespace

CircleImage::CircleImage(const ImageSource& imageFile, const std::string& url, bool isHideSide)
{
    if (imageFile.empty())
        return;
    // The mask cuts a soft-edged hole into the frame, and the picture fills exactly as much as is missing.
    m_modelImage = add<Image>(kMaskFile);
    drawing_set_blend_mode(*m_modelImage, kBlendSrcZero, kBlendDstOneMinusSrcAlpha);
    m_mainImage = add<UrlImage>(imageFile, url);
    drawing_set_blend_mode(*m_mainImage, kBlendSrcOneMinusDstAlpha, kBlendDstOne);
    m_sideImage = add<Image>(kSideFile);
    m_sideImage->setVisible(!isHideSide);

    for (DrawingBase* image : getChildren())
        image->setAlign(kAlignCenter);
    setRadius(kDefaultRadius);
}

void CircleImage::setRadius(double radius)
{
    if (!m_mainImage)
        return;
    const double outer = 2 * radius;
    const double inner = outer - 2 * kLineSize;
    m_modelImage->setSize(inner, inner);
    m_mainImage->setSize(inner, inner);
    m_sideImage->setSize(outer, outer);
    setSize(outer, outer);
}

void CircleImage::setFile(const ImageSource& file)
{
    if (m_mainImage)
        m_mainImage->setFile(file);
}

void CircleImage::setUrl(const std::string& url)
{
    if (m_mainImage)
        m_mainImage->setUrl(url);
}

void CircleImage::setSideImage(const ImageSource& file)
{
    if (m_sideImage)
        m_sideImage->setFile(file);
}

void CircleImage::hideSide()
{
    if (m_sideImage)
        m_sideImage->setVisible(false);
}

void CircleImage::showSide()
{
    if (m_sideImage)
        m_sideImage->setVisible(true);
}

} // namespace gamehall
