// Properties move, turn, scale, tint, fade or clip the drawing that they are attached to. They take pixels
// and degrees; the addProp... operations of DrawingBase take layout units and suit most callers better.
// A null animated value leaves its channel alone. A property does not own its values.
#pragma once

#include "platform/render/Handle.h"
#include "platform/render/RenderConstants.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace gamehall {

namespace platform {
struct Property;
enum class PropertyKind;
} // namespace platform
class AnimBase;

/// A property that ends while it is attached leaves its drawing.
class PropBase {
public:
    PropBase(const PropBase&) = delete;
    PropBase& operator=(const PropBase&) = delete;
    virtual ~PropBase();

    PropId getID() const { return m_handle.id(); }
    void setDebugName(std::string name = {}) { m_handle.debugName = std::move(name); }

    const std::shared_ptr<platform::Property>& property() const { return m_property; }

protected:
    PropBase(platform::PropertyKind kind, std::initializer_list<const AnimBase*> anims, Pivot pivot = {});
    void setFixed(double first, double second = 0);

private:
    platform::Handle<PropId> m_handle;
    std::shared_ptr<platform::Property> m_property;
};

class PropTranslate : public PropBase {
public:
    PropTranslate(const AnimBase* animX, const AnimBase* animY);
};

class PropRotate : public PropBase {
public:
    explicit PropRotate(const AnimBase& anim, Pivot pivot = {});
};

class PropScale : public PropBase {
public:
    PropScale(const AnimBase* animX, const AnimBase* animY, Pivot pivot = {});
};

class PropTranslateSolid : public PropBase {
public:
    PropTranslateSolid(double x, double y);
    void set(double x, double y) { setFixed(x, y); }
};

class PropRotateSolid : public PropBase {
public:
    explicit PropRotateSolid(double angle360, Pivot pivot = {});
    void set(double angle360) { setFixed(angle360); }
};

class PropScaleSolid : public PropBase {
public:
    PropScaleSolid(double scaleX, double scaleY, Pivot pivot = {});
    void set(double scaleX, double scaleY) { setFixed(scaleX, scaleY); }
};

/// Multiplies the tint by factors from 0 to 1.
class PropColor : public PropBase {
public:
    PropColor(const AnimBase* animR, const AnimBase* animG, const AnimBase* animB);
};

class PropTransparency : public PropBase {
public:
    explicit PropTransparency(const AnimBase& anim);
};

class PropClip : public PropBase {
public:
    PropClip(const AnimBase* animX, const AnimBase* animY, const AnimBase* animW, const AnimBase* animH);
};

class PropImageIndex : public PropBase {
public:
    explicit PropImageIndex(const AnimBase& anim);
};

} // namespace gamehall
