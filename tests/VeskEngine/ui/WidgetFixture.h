#pragma once

#include "VeskEngine/core/DrawingBase.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace gamehall {

/// An engine whose screen can be touched.
class WidgetFixture : public EngineFixture {
protected:
    void touch(FingerAction action, Point point)
    {
        services().renderer().update();
        services().renderer().touch({action, point});
    }
    void drag(Point from, Point to)
    {
        touch(kFingerDown, from);
        touch(kFingerMove, to);
        touch(kFingerUp, to);
    }
    void tap(Point point) { drag(point, point); }
    void tap(const DrawingBase& drawing) { tap(middleOf(drawing)); }

    static Point middleOf(const DrawingBase& drawing)
    {
        return drawing.getAbsolutePos() + Point{drawing.getSize().width, drawing.getSize().height} / 2;
    }

    /// Pictures of 44 by 44.
    static constexpr const char* kFirstPicture = "ui/checkBox1.png";
    static constexpr const char* kSecondPicture = "ui/checkBox2.png";
};

} // namespace gamehall
