#include "VeskEngine/core/DrawingBase.h"

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/Prop.h"
#include "VeskEngine/core/Res.h"
#include "VeskEngine/core/System.h"
#include "platform/render/Property.h"
#include "platform/render/SceneNode.h"

#include <algorithm>
#include <stdexcept>

namespace gamehall {
namespace {

// Above the fixed slots that views choose, and below those that are handed out to actions.
constexpr int kFixedScaleSequence = 4000;

Pivot inPixels(Pivot pivot)
{
    const double scale = System::getLayoutScale();
    return {pivot.center, pivot.x * scale, pivot.y * scale};
}

template <class Prop, class... Args>
PropRecord solid(Args... args)
{
    PropRecord record;
    record.prop = std::make_unique<Prop>(args...);
    return record;
}

} // namespace

AnimRange AnimRange::operator*(double factor) const
{
    return start && end ? AnimRange{*start * factor, *end * factor} : AnimRange{};
}

PropRecord::PropRecord() = default;
PropRecord::PropRecord(PropRecord&&) noexcept = default;
PropRecord& PropRecord::operator=(PropRecord&&) noexcept = default;
PropRecord::~PropRecord() = default;

bool DrawingBase::addProp(const PropBase& prop, int sequence)
{
    auto& slot = m_node->edit().properties[sequence];
    if (!slot.expired())
        return false;
    slot = prop.property();
    return true;
}

bool DrawingBase::doAddProp(int sequence, PropRecord record)
{
    if (!addProp(*record.prop, sequence))
        return false;
    m_props[sequence] = std::move(record);
    return true;
}

PropAnims DrawingBase::addAnimProp(int sequence, AnimTiming timing, std::initializer_list<AnimRange> ranges,
    const std::function<std::unique_ptr<PropBase>(const PropAnims&)>& makeProp)
{
    PropAnims anims{};
    if (!checkAddProp(sequence))
        return anims;
    if (ranges.size() == 0 || ranges.size() > anims.size())
        throw std::logic_error("There is not such a prop that requests more than 4 anims");

    PropRecord record;
    size_t channel = 0;
    for (const auto& [start, end] : ranges) {
        if (start && end) {
            record.anim.push_back(
                std::make_unique<AnimDouble>(timing.mode, *start, *end, timing.duration, timing.delay));
            anims[channel] = record.anim.back().get();
        }
        ++channel;
    }
    record.prop = makeProp(anims);
    return doAddProp(sequence, std::move(record)) ? anims : PropAnims{};
}

bool DrawingBase::removeProp(int sequence)
{
    const auto slot = m_node->edit().properties.extract(sequence);
    const bool attached = slot && !slot.mapped().expired();
    m_props.erase(sequence);
    return attached;
}

bool DrawingBase::removePropByID(PropId id)
{
    for (const auto& [sequence, slot] : m_node->state().properties) {
        if (const auto property = slot.lock(); property && property->id == id)
            return removeProp(int{sequence});
    }
    return false;
}

PropAnims DrawingBase::addPropColor(int sequence, AnimTiming timing, AnimRange r, AnimRange g, AnimRange b)
{
    return addAnimProp(sequence, timing, {r, g, b},
        [](const PropAnims& anims) { return std::make_unique<PropColor>(anims[0], anims[1], anims[2]); });
}

AnimBase* DrawingBase::addPropTransparency(int sequence, AnimTiming timing, double start, double end)
{
    const auto makeProp = [](const PropAnims& anims) {
        return std::make_unique<PropTransparency>(*anims[0]);
    };
    return addAnimProp(sequence, timing, {{start, end}}, makeProp)[0];
}

PropAnims DrawingBase::addPropTranslate(int sequence, AnimTiming timing, AnimRange x, AnimRange y)
{
    const double scale = System::getLayoutScale();
    return addAnimProp(sequence, timing, {x * scale, y * scale},
        [](const PropAnims& anims) { return std::make_unique<PropTranslate>(anims[0], anims[1]); });
}

AnimBase* DrawingBase::addPropRotate(int sequence, AnimTiming timing, double start, double end, Pivot pivot)
{
    const auto makeProp = [&](const PropAnims& anims) {
        return std::make_unique<PropRotate>(*anims[0], inPixels(pivot));
    };
    return addAnimProp(sequence, timing, {{start, end}}, makeProp)[0];
}

PropAnims DrawingBase::addPropScale(int sequence, AnimTiming timing, AnimRange x, AnimRange y, Pivot pivot)
{
    return addAnimProp(sequence, timing, {x, y}, [&](const PropAnims& anims) {
        return std::make_unique<PropScale>(anims[0], anims[1], inPixels(pivot));
    });
}

void DrawingBase::addPropTranslateSolid(int sequence, double x, double y)
{
    const double scale = System::getLayoutScale();
    doAddProp(sequence, solid<PropTranslateSolid>(x * scale, y * scale));
}

void DrawingBase::addPropRotateSolid(int sequence, double angle, Pivot pivot)
{
    doAddProp(sequence, solid<PropRotateSolid>(angle, inPixels(pivot)));
}

void DrawingBase::addPropScaleSolid(int sequence, double scaleX, double scaleY, Pivot pivot)
{
    doAddProp(sequence, solid<PropScaleSolid>(scaleX, scaleY, inPixels(pivot)));
}

void DrawingBase::setScale(double x, double y, bool isCenter)
{
    removeProp(kFixedScaleSequence);
    m_scale = {x, y};
    if (m_scale != Point{1, 1})
        addPropScaleSolid(kFixedScaleSequence, x, y, {isCenter ? kCenterDrawing : kNotCenter});
}

} // namespace gamehall
