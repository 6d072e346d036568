#include "VeskEngine/core/DrawingInput.h"

#include "VeskEngine/core/DrawingAdapters.h"
#include "VeskEngine/core/Rendering.h"
#include "VeskEngine/core/Runtime.h"
#include "VeskEngine/core/System.h"
#include "platform/render/Renderer.h"
#include "platform/render/Scene.h"

#include <algorithm>
#include <cmath>

namespace gamehall {
namespace {

constexpr double kDoubleClickMilliseconds = 500;
constexpr double kDoubleClickSlackPixels = 10;

} // namespace

DrawingInput::DrawingInput(DrawingBase& drawing)
    : m_drawing(drawing)
{
}

DrawingBase* DrawingInput::drawingAt(Point pixels)
{
    return drawingOf(platform::touchTargetAt(renderer().scene().root(), renderer().screenSize(), pixels));
}

void DrawingInput::renewTargets()
{
    platform::NodeState& state = m_drawing.sceneNode().edit();
    const bool alive = !m_drawing.isDestroyed();
    state.touchTarget = alive && (touchCallback || doubleClickCallback) ? this : nullptr;
    state.dragTarget = alive && dragCallback ? this : nullptr;
}

void DrawingInput::clear()
{
    m_doubleClickWindow.stop();
    touchCallback = dragCallback = doubleClickCallback = nullptr;
    focusCallback = nullptr;
    renewTargets();
}

DrawingBase* DrawingInput::drawingOf(platform::TouchTarget* target)
{
    return target ? &static_cast<DrawingInput*>(target)->m_drawing : nullptr;
}

TouchEvent DrawingInput::eventAt(FingerAction action, Point position, DrawingBase* current) const
{
    return {action, position.x, position.y, &m_drawing, current};
}

void DrawingInput::deliver(FingerAction action, Point pixels, DrawingBase* current)
{
    if (!touchCallback || touchCallback(eventAt(action, pixels / System::getLayoutScale(), current)))
        drawing_set_touch_continue();
}

void DrawingInput::onTouch(const platform::Touch& touch)
{
    const Runtime::EventScope scope;
    const auto [action, pixels] = touch.input;
    DrawingBase* current = drawingOf(touch.current);
    if (!doubleClickCallback) {
        deliver(action, pixels, current);
    } else if (action == kFingerDown) {
        onDown(pixels, current);
    } else if (m_touching) {
        m_last = pixels;
        if (std::max(std::abs(pixels.x - m_down.x), std::abs(pixels.y - m_down.y)) > kDoubleClickSlackPixels)
            m_doubleClickWindow.stop();
        if (!m_doubleClickWindow.isRunning())
            deliver(action, pixels, current);
        if (action != kFingerMove)
            onRelease(action, pixels, current);
    }
}

void DrawingInput::onDown(Point pixels, DrawingBase* current)
{
    m_touching = true;
    m_down = pixels;
    if (!m_doubleClickWindow.isRunning()) {
        m_releases = 0;
        m_doubleClickWindow.once(kDoubleClickMilliseconds, [this] { onDoubleClickEnd(); });
    }
    deliver(kFingerDown, pixels, current);
}

void DrawingInput::onRelease(FingerAction action, Point pixels, DrawingBase* current)
{
    m_touching = false;
    m_releasedOver = current;
    if (!m_doubleClickWindow.isRunning() || ++m_releases < 2)
        return;
    m_doubleClickWindow.stop();
    if (current == &m_drawing)
        doubleClickCallback(eventAt(action, pixels, current));
}

void DrawingInput::onDoubleClickEnd()
{
    if (m_releases > 0)
        touchCallback(eventAt(kFingerUp, m_last / System::getLayoutScale(), m_releasedOver));
}

void DrawingInput::onDrag(const platform::Touch& touch)
{
    const Runtime::EventScope scope;
    const auto [action, pixels] = touch.input;
    dragCallback(eventAt(action, pixels / System::getLayoutScale(), drawingOf(touch.current)));
}

} // namespace gamehall
