#pragma once

#include <memory>

namespace gamehall {

class DrawingBase;

/// Something that DrawingBase::runAction() plays on a node. The framework supplies the kinds.
class Action {
public:
    virtual ~Action() = default;

private:
    friend class DrawingBase;

    virtual void startWithTarget(DrawingBase& target) = 0;
    /// Takes the action's effect off the node, without reporting a completion.
    virtual void stopWithTarget(DrawingBase& target) = 0;
};

/// A node holds the actions that run on it. Keep one only to stop it.
using ActionPtr = std::shared_ptr<Action>;

} // namespace gamehall
