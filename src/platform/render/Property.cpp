#include "platform/render/Property.h"

#include "platform/render/Animator.h"
#include "platform/render/Scene.h"

namespace gamehall::platform {

Property::Property(Scene& scene, PropId id, PropertyKind kind, Pivot pivot)
    : scene(scene)
    , id(id)
    , kind(kind)
    , pivot(pivot)
{
}

Property::~Property()
{
    scene.invalidate();
}

double Property::channel(size_t index, double neutral) const
{
    if (!anims[index])
        return fixed[index].value_or(neutral);
    anims[index]->watch();
    return anims[index]->current().value_or(neutral);
}

} // namespace gamehall::platform
