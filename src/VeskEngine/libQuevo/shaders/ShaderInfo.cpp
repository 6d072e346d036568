#include "VeskEngine/libQuevo/shaders/ShaderInfo.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingImage.h"
#include "VeskEngine/core/Runtime.h"

namespace gamehall {
namespace {

struct Carried {
    std::unique_ptr<ShaderInfo> info;
    Timer anim;
};

/// Few drawings ever have an effect, so they are listed here and the others pay nothing.
class EffectStore : public Object {
public:
    Carried* find(const DrawingBase& drawing)
    {
        const auto found = m_carried.find(drawing.getID());
        return found == m_carried.end() ? nullptr : &found->second;
    }

    Carried& entryOf(DrawingBase& drawing)
    {
        drawing.whenDestroyed(*this, [this, id = drawing.getID()] { m_carried.erase(id); });
        return m_carried[drawing.getID()];
    }

private:
    std::map<DrawingId, Carried> m_carried;
};

constinit Global<EffectStore> g_EffectStore;

Carried* findCarried(const DrawingBase& drawing)
{
    return g_EffectStore ? g_EffectStore->find(drawing) : nullptr;
}

} // namespace

void setShaderInfo(DrawingImage& drawing, std::string name, std::unique_ptr<ShaderInfo> info)
{
    if (drawing.isDestroyed())
        return;
    std::unique_ptr<ShaderInfo>& record = makeGlobal(g_EffectStore).entryOf(drawing).info;
    if (name.empty()) {
        record = nullptr;
        return;
    }
    record = info ? std::move(info) : std::make_unique<ShaderInfo>();
    record->name = std::move(name);
}

ShaderInfo* getShaderInfo(const DrawingBase& drawing)
{
    const Carried* carried = findCarried(drawing);
    return carried ? carried->info.get() : nullptr;
}

std::optional<std::string> getShaderName(const DrawingBase& drawing)
{
    const ShaderInfo* info = getShaderInfo(drawing);
    return info ? std::optional(info->name) : std::nullopt;
}

bool hasEffect(const DrawingBase& drawing)
{
    return getShaderInfo(drawing) != nullptr;
}

void removeEffect(DrawingImage& drawing)
{
    ShaderInfo* info = getShaderInfo(drawing);
    if (!info)
        return;
    info->cleanup(drawing);
    setShaderInfo(drawing, {});
    drawing_set_program(drawing, "");
}

void addShaderAnim(DrawingImage& drawing, Timer anim)
{
    if (!drawing.isDestroyed())
        makeGlobal(g_EffectStore).entryOf(drawing).anim = std::move(anim);
}

void removeShaderAnim(const DrawingBase& drawing)
{
    if (Carried* carried = findCarried(drawing))
        carried->anim.stop();
}

} // namespace gamehall
