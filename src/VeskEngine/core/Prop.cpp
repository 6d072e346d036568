#include "VeskEngine/core/Prop.h"

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/Rendering.h"
#include "platform/render/Property.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"

namespace gamehall {

using platform::PropertyKind;

PropBase::PropBase(PropertyKind kind, std::initializer_list<const AnimBase*> anims, Pivot pivot)
    : m_handle(renderer().handles().props)
    , m_property(std::make_shared<platform::Property>(renderer().scene(), m_handle.id(), kind, pivot))
{
    size_t channel = 0;
    for (const AnimBase* anim : anims)
        m_property->anims.at(channel++) = anim ? anim->value() : nullptr;
}

PropBase::~PropBase() = default;

void PropBase::setFixed(double first, double second)
{
    m_property->fixed = {first, second};
    m_property->scene.invalidate();
}

PropTranslate::PropTranslate(const AnimBase* animX, const AnimBase* animY)
    : PropBase(PropertyKind::Translate, {animX, animY})
{
}

PropRotate::PropRotate(const AnimBase& anim, Pivot pivot)
    : PropBase(PropertyKind::Rotate, {&anim}, pivot)
{
}

PropScale::PropScale(const AnimBase* animX, const AnimBase* animY, Pivot pivot)
    : PropBase(PropertyKind::Scale, {animX, animY}, pivot)
{
}

PropTranslateSolid::PropTranslateSolid(double x, double y)
    : PropBase(PropertyKind::Translate, {})
{
    set(x, y);
}

PropRotateSolid::PropRotateSolid(double angle360, Pivot pivot)
    : PropBase(PropertyKind::Rotate, {}, pivot)
{
    set(angle360);
}

PropScaleSolid::PropScaleSolid(double scaleX, double scaleY, Pivot pivot)
    : PropBase(PropertyKind::Scale, {}, pivot)
{
    set(scaleX, scaleY);
}

PropColor::PropColor(const AnimBase* animR, const AnimBase* animG, const AnimBase* animB)
    : PropBase(PropertyKind::Color, {animR, animG, animB})
{
}

PropTransparency::PropTransparency(const AnimBase& anim)
    : PropBase(PropertyKind::Transparency, {&anim})
{
}

PropClip::PropClip(const AnimBase* animX, const AnimBase* animY, const AnimBase* animW, const AnimBase* animH)
    : PropBase(PropertyKind::Clip, {animX, animY, animW, animH})
{
}

PropImageIndex::PropImageIndex(const AnimBase& anim)
    : PropBase(PropertyKind::ImageIndex, {&anim})
{
}

} // namespace gamehall
