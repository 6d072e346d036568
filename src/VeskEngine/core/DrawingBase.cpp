#include "VeskEngine/core/DrawingBase.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/DrawingInput.h"
#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/System.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"

#include <utility>

namespace gamehall {

DrawingBase::DrawingBase()
    : m_handle(renderer().handles().drawings)
    , m_node(std::make_shared<platform::SceneNode>(renderer().scene()))
{
    m_node->setParent(&renderer().scene().root());
}

DrawingBase::~DrawingBase()
{
    // Only after a constructor or a dtor() that threw is the node still linked to others.
    leaveParent();
    for (DrawingBase* child : m_children)
        child->m_parent = nullptr;
}

void DrawingBase::dtor()
{
    stopAllAction();
    if (m_input)
        m_input->clear();
    std::exchange(m_props, {});
    leaveParent();
    m_node->setParent(nullptr);
    m_node->setMask(nullptr);
    while (!m_children.empty()) {
        // A child that is itself being destroyed, and has caused this, would not leave by itself yet.
        DrawingBase* child = m_children.back();
        child->destroy();
        child->leaveParent();
    }
    m_handle.release();
    Object::dtor();
}

void DrawingBase::setAlign(Align align)
{
    m_align = align;
    revisePos();
}

void DrawingBase::setPos(Length x, Length y)
{
    m_offset = {x.value_or(m_offset.x), y.value_or(m_offset.y)};
    if (!fillsBothWays())
        revisePos();
}

Point DrawingBase::getPos() const
{
    return {m_fillParent.width ? 0 : m_offset.x, m_fillParent.height ? 0 : m_offset.y};
}

Point DrawingBase::getUnalignPos() const
{
    ensureMeasured();
    return m_placed / System::getLayoutScale();
}

Point DrawingBase::getAbsolutePos() const
{
    return DrawingBase::convertPointToSurface({});
}

void DrawingBase::setPixelPos(Point pixels)
{
    // Placing the node when it is measured would undo this.
    measure();
    if (m_node->state().position != pixels)
        m_node->edit().position = pixels;
}

void DrawingBase::setSize(Length width, Length height)
{
    measure();
    m_width = width.value_or(m_width);
    m_height = height.value_or(m_height);
    if (fillsBothWays())
        return;
    reviseSize();
    revisePos();
}

Size DrawingBase::getSize() const
{
    ensureMeasured();
    if (!fillsAnything())
        return {m_width, m_height};
    const Size room = m_parent ? m_parent->getSize() : renderer().screenSize() / System::getLayoutScale();
    if (const auto& insets = m_fillRegion)
        return {room.width - insets->left - insets->right, room.height - insets->top - insets->bottom};
    return {m_fillParent.width ? room.width : m_width, m_fillParent.height ? room.height : m_height};
}

Size DrawingBase::getRealSize() const
{
    return DrawingBase::getSize() * System::getLayoutScale();
}

void DrawingBase::setFillParent(bool fillWidth, bool fillHeight)
{
    m_fillParent = {fillWidth, fillHeight};
    reviseSize();
    revisePos();
}

void DrawingBase::setFillRegion(bool doFill, double left, double top, double right, double bottom)
{
    m_fillRegion = doFill ? std::optional(Insets{left, right, top, bottom}) : std::nullopt;
    reviseSize();
    revisePos();
}

void DrawingBase::reviseSize()
{
    if (const Size size = getRealSize(); size != m_node->state().size)
        m_node->edit().size = size;
    // By index, because an override may add or remove children.
    for (size_t i = 0; i < m_children.size(); ++i) {
        DrawingBase* child = m_children[i];
        if (child->fillsAnything())
            child->reviseSize();
        child->revisePos();
    }
}

void DrawingBase::revisePos()
{
    const double scale = System::getLayoutScale();
    if (m_fillRegion) {
        m_placed = Point{m_fillRegion->left, m_fillRegion->top} * scale;
    } else {
        const Size room = m_parent ? m_parent->getRealSize() : renderer().screenSize();
        const Size size = getRealSize();
        const Point offset = getPos() * scale;
        const auto place = [](double share, double spare, double by) {
            return spare * share + (share == 1 ? -by : by);
        };
        m_placed = {place(horizontalShare(m_align), room.width - size.width, offset.x),
            place(verticalShare(m_align), room.height - size.height, offset.y)};
    }
    setPixelPos(m_placed);
}

Point DrawingBase::convertPointToSurface(Point point) const
{
    ensureMeasured();
    return m_node->screenOrigin() / System::getLayoutScale() + point;
}

Point DrawingBase::convertSurfacePointToView(Point point) const
{
    return point - getAbsolutePos();
}

void DrawingBase::setScreenRelative(bool enable)
{
    m_node->edit().screenRelative = enable;
}

void DrawingBase::setColor(Color color)
{
    m_color = color;
    if (m_node->state().color != color)
        m_node->edit().color = color;
}

void DrawingBase::setColor(std::optional<int> r, std::optional<int> g, std::optional<int> b)
{
    const Color color = getColor();
    setColor({r.value_or(color.r), g.value_or(color.g), b.value_or(color.b)});
}

void DrawingBase::setTransparency(double alpha)
{
    m_alpha = alpha;
    if (const double shown = alpha < 0 ? 1 : alpha; shown != m_node->state().alpha)
        m_node->edit().alpha = shown;
}

void DrawingBase::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) != visible)
        m_node->edit().visible = visible;
}

void DrawingBase::setLevel(int level)
{
    m_level = level;
    m_node->setLevel(level);
}

void DrawingBase::setClip(bool enable, double x, double y, double width, double height)
{
    const Rect pixels = Rect{x, y, width, height} * System::getLayoutScale();
    m_node->edit().clip = enable ? std::optional(pixels) : std::nullopt;
}

void DrawingBase::setClipRes(const ResBase*)
{
    drawing_set_clip_res();
}

} // namespace gamehall
