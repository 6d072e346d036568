#pragma once

#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/Timer.h"
#include "platform/render/TouchRouter.h"

namespace gamehall {

/// The input callbacks of one drawing. While a double click is listened for, it holds back the moves and
/// the release that follow a finger down until it knows whether a second tap comes.
class DrawingInput final : public platform::TouchTarget {
public:
    explicit DrawingInput(DrawingBase& drawing);

    /// The topmost touchable drawing at that pixel of the screen, if any.
    static DrawingBase* drawingAt(Point pixels);

    /// Tells the renderer which callbacks are set.
    void renewTargets();
    void clear();

    void onTouch(const platform::Touch& touch) override;
    void onDrag(const platform::Touch& touch) override;

    DrawingBase::TouchCallback touchCallback;
    DrawingBase::TouchCallback dragCallback;
    DrawingBase::TouchCallback doubleClickCallback;
    Callback<void(FocusAction)> focusCallback;

private:
    static DrawingBase* drawingOf(platform::TouchTarget* target);
    TouchEvent eventAt(FingerAction action, Point position, DrawingBase* current) const;
    void deliver(FingerAction action, Point pixels, DrawingBase* current);
    void onDown(Point pixels, DrawingBase* current);
    void onRelease(FingerAction action, Point pixels, DrawingBase* current);
    void onDoubleClickEnd();

    DrawingBase& m_drawing;
    Timer m_doubleClickWindow;
    int m_releases = 0;
    bool m_touching = false;
    /// In pixels.
    Point m_down;
    Point m_last;
    Ref<DrawingBase> m_releasedOver;
};

} // namespace gamehall
