#pragma once

#include "VeskEngine/core/Action.h"
#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/Runtime.h"

namespace gamehall {

/// Hands out the property slots of actions. They lie above the fixed slots that other code picks.
class ActionManager {
public:
    int allocatePropID() { return ++m_propID; }

private:
    int m_propID = 4000;
};

inline constinit Global<ActionManager> g_ActionManager;

/// Base of the actions that attach one property to the node, at a slot of their own. One action may run on
/// several nodes.
class ActionObject : public Action, public std::enable_shared_from_this<ActionObject> {
public:
    /// Gets the number of cycles run, which it may leave out.
    using OnComplete = Callback<void(int count)>;

    int propID() const { return m_propID; }

protected:
    struct Attached {
        /// The value whose end the action reports; null when the slot was taken.
        AnimBase* anim = nullptr;
        /// Writes the end state into the node, once the action has removed itself.
        Callback<void()> autoMatic;
    };

    ActionObject(bool autoRemove, OnComplete onComplete);

private:
    virtual Attached attach(DrawingBase& target) = 0;

    void startWithTarget(DrawingBase& target) final;
    void stopWithTarget(DrawingBase& target) final;

    int m_propID;
    bool m_autoRemove;
    OnComplete m_onComplete;
};

} // namespace gamehall
