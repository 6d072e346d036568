#include "VeskEngine/core/Res.h"

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/Rendering.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"

namespace gamehall {
namespace {

/// A capture draws the subtree whether its ancestors are shown or not, so each node that waits to be measured
/// until it is shown must be measured now.
void measureSubtree(const DrawingBase& drawing)
{
    drawing.getSize();
    for (const DrawingBase* child : drawing.getChildren())
        measureSubtree(*child);
}

} // namespace

ResBase::ResBase()
    : m_handle(renderer().handles().resources)
{
}

ResBase::~ResBase() = default;

ResPicture::ResPicture()
    : m_picture(std::make_shared<platform::Picture>())
{
}

Size ResPicture::getSize() const
{
    ensurePrepared();
    return m_picture->frame.size();
}

Rect ResPicture::getTextureRect() const
{
    ensurePrepared();
    return m_picture->sampledAnywhere().extent;
}

const std::shared_ptr<platform::Picture>& ResPicture::picture() const
{
    ensurePrepared();
    return m_picture;
}

void ResPicture::show(platform::Picture picture)
{
    *m_picture = std::move(picture);
    renderer().scene().invalidate();
}

ResCapture::ResCapture(const DrawingBase& drawing, int width, int height)
{
    measureSubtree(drawing);
    show(renderer().capture(drawing.sceneNode(), width, height));
}

ResArray::ResArray(std::vector<double> numbers)
    : m_numbers(std::make_shared<std::vector<double>>(std::move(numbers)))
{
}

void ResArray::replace(std::vector<double> numbers)
{
    *m_numbers = std::move(numbers);
    renderer().scene().invalidate();
}

ResIntArray::ResIntArray(const std::vector<int>& numbers)
    : ResArray(std::vector<double>(numbers.begin(), numbers.end()))
{
}

void ResIntArray::setData(const std::vector<int>& numbers)
{
    replace({numbers.begin(), numbers.end()});
}

ResUShortArray::ResUShortArray(const std::vector<uint16_t>& numbers)
    : ResArray(std::vector<double>(numbers.begin(), numbers.end()))
{
}

void ResUShortArray::setData(const std::vector<uint16_t>& numbers)
{
    replace({numbers.begin(), numbers.end()});
}

} // namespace gamehall
