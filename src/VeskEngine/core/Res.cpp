#include "VeskEngine/core/Res.h"

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/Rendering.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"

namespace gamehall {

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
    return m_picture->frame.size();
}

Rect ResPicture::getTextureRect() const
{
    return m_picture->sampledAnywhere().extent;
}

void ResPicture::show(platform::Picture picture)
{
    *m_picture = std::move(picture);
    renderer().scene().invalidate();
}

ResCapture::ResCapture(const DrawingBase& drawing, int width, int height)
{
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
