#pragma once

#include "VeskEngine/core/Object.h"

namespace gamehall {

enum class StateStatus { Unloaded = 1, Loading, Loaded, Started, Resumed, Paused, Stoped, Droped };

/// The base of what a StateMachine runs. The machine decides by the status, so an override calls its base.
class State : public Object {
public:
    /// One step of loading, called every frame until it answers that all is loaded.
    virtual bool load()
    {
        m_status = StateStatus::Loading;
        return false;
    }
    virtual void run() { m_status = StateStatus::Started; }
    virtual void resume() { m_status = StateStatus::Resumed; }
    virtual void pause() { m_status = StateStatus::Paused; }
    virtual void stop() { m_status = StateStatus::Stoped; }
    virtual void unload() { m_status = StateStatus::Unloaded; }

    StateStatus getCurStatus() const { return m_status; }
    void setStatus(StateStatus status) { m_status = status; }

protected:
    void dtor() override
    {
        m_status = StateStatus::Droped;
        Object::dtor();
    }

private:
    StateStatus m_status = StateStatus::Unloaded;
};

} // namespace gamehall
