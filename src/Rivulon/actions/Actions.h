// Node actions, each of which animates one aspect of a node:
//
//     toast->runAction(FadeOut::create({.time = 300, .onComplete = handler(this, &Toast::removeSelf)}));
//
// Times are in milliseconds. In the modes kAnimRepeat and kAnimLoop, onComplete comes at the end of every
// cycle, with the number of cycles run. An action that stays on its node keeps its end value in force until
// it is stopped; `autoRemove` takes it off at its first report, before onComplete. `easeType` is a name of
// EaseTypeMap, such as "BackOut"; any other is linear.
#pragma once

#include "Rivulon/actions/ActionObject.h"
#include "Rivulon/actions/Bezier.h"

#include <optional>
#include <string>

namespace gamehall {

/// Moves by an offset. The node's own position changes only when the action removes itself.
class MoveBy : public ActionObject {
public:
    struct Options {
        double x = 0;
        double y = 0;
        /// The offset to start from.
        double fromX = 0;
        double fromY = 0;
        double time = 0;
        double delay = 0;
        AnimMode animType = kAnimNormal;
        std::string easeType;
        bool autoRemove = true;
        OnComplete onComplete;
    };
    static ActionPtr create(Options options);
    explicit MoveBy(Options options);

protected:
    /// The offset that the node is to reach.
    virtual Point offsetFor(const DrawingBase& target) const;

private:
    Attached attach(DrawingBase& target) override;

    Options m_options;
};

/// Moves to a position; an absent coordinate stays.
class MoveTo : public MoveBy {
public:
    struct Options {
        std::optional<double> x;
        std::optional<double> y;
        /// The offset to start from.
        double fromX = 0;
        double fromY = 0;
        double time = 0;
        double delay = 0;
        AnimMode animType = kAnimNormal;
        std::string easeType;
        bool autoRemove = true;
        OnComplete onComplete;
    };
    static ActionPtr create(Options options);
    explicit MoveTo(Options options);

private:
    Point offsetFor(const DrawingBase& target) const override;

    std::optional<double> m_x;
    std::optional<double> m_y;
};

/// Once it is removed, the node has its own scale again.
class ScaleTo : public ActionObject {
public:
    struct Options {
        double scaleX = 1;
        double scaleY = 1;
        double fromX = 1;
        double fromY = 1;
        CenterMode scaleType = kCenterDrawing;
        /// The centre for kCenterXY.
        double scalePosX = 0;
        double scalePosY = 0;
        double time = 0;
        double delay = 0;
        AnimMode animType = kAnimNormal;
        std::string easeType;
        bool autoRemove = false;
        OnComplete onComplete;
    };
    static ActionPtr create(Options options);
    explicit ScaleTo(Options options);

private:
    Attached attach(DrawingBase& target) override;

    Options m_options;
};

/// Turns clockwise. Angles and centre are rounded to whole numbers.
class RotateTo : public ActionObject {
public:
    struct Options {
        double rotate = 0;
        double fromRotate = 0;
        CenterMode rotateType = kCenterDrawing;
        /// The centre for kCenterXY.
        double rotateX = 0;
        double rotateY = 0;
        double time = 0;
        double delay = 0;
        AnimMode animType = kAnimNormal;
        std::string easeType;
        bool autoRemove = false;
        OnComplete onComplete;
    };
    static ActionPtr create(Options options);
    explicit RotateTo(Options options);

private:
    Attached attach(DrawingBase& target) override;

    Options m_options;
};

/// When it removes itself, it makes `dstAlpha` the node's own transparency.
class FadeTo : public ActionObject {
public:
    struct Options {
        double srcAlpha = 0;
        double dstAlpha = 1;
        double time = 0;
        double delay = 0;
        AnimMode animType = kAnimNormal;
        bool autoRemove = false;
        OnComplete onComplete;
    };
    static ActionPtr create(Options options);
    explicit FadeTo(Options options);

private:
    Attached attach(DrawingBase& target) override;

    Options m_options;
};

struct FadeOptions {
    double time = 0;
    double delay = 0;
    AnimMode animType = kAnimNormal;
    bool autoRemove = false;
    ActionObject::OnComplete onComplete;
};

/// A FadeTo from 0 to 1.
struct FadeIn {
    static ActionPtr create(FadeOptions options);
};

/// A FadeTo from 1 to 0 that ignores `autoRemove`: the node is transparent until the action is stopped.
struct FadeOut {
    static ActionPtr create(FadeOptions options);
};

} // namespace gamehall
