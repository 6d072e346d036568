#include "VeskEngine/core/StateMachine.h"

#include "VeskEngine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace gamehall {
namespace {

constinit Global<StateMachine> s_instance;

std::type_index idOf(const State& state)
{
    return typeid(state);
}

/// Takes the state back through every stage that it has reached, and destroys it.
void release(State* state)
{
    if (!state)
        return;
    const StateStatus status = state->getCurStatus();
    if (status == StateStatus::Resumed)
        state->pause();
    if (status >= StateStatus::Started && status <= StateStatus::Paused)
        state->stop();
    if (status != StateStatus::Unloaded && status != StateStatus::Droped)
        state->unload();
    state->destroy();
}

} // namespace

StateMachine& StateMachine::getInstance()
{
    return makeGlobal(s_instance);
}

void StateMachine::releaseInstance()
{
    releaseGlobal(s_instance);
}

void StateMachine::dtor()
{
    abandonSwitch();
    for (State* state : std::exchange(m_states, {}))
        release(state);
    Object::dtor();
}

void StateMachine::popState(Style style)
{
    if (m_states.size() < 2)
        throw std::logic_error("Error,no state in state stack\n");
    abandonSwitch();
    beginSwitch({.lastState = takeTop(), .releaseLastState = true, .style = style});
}

bool StateMachine::checkState(std::type_index state)
{
    // Asked first, so that a repeated request does not leave a state half loaded for good.
    if (!m_states.empty() && idOf(*m_states.back()) == state)
        return false;
    abandonSwitch();
    while (!m_states.empty() && m_states.back()->getCurStatus() <= StateStatus::Loaded)
        release(takeTop());
    if (m_states.empty() || idOf(*m_states.back()) != state)
        return true;
    // It was paused for the state that has just been given up.
    beginSwitch({});
    return false;
}

State* StateMachine::takeFromStack(std::type_index state)
{
    const auto found = std::ranges::find_if(m_states, [&](State* kept) { return idOf(*kept) == state; });
    if (found == m_states.end())
        return nullptr;
    State* taken = *found;
    m_states.erase(found);
    return taken;
}

State* StateMachine::takeTop()
{
    if (m_states.empty())
        return nullptr;
    State* top = m_states.back();
    m_states.pop_back();
    return top;
}

void StateMachine::change(State* state, Style style)
{
    State* last = takeTop();
    for (State* other : std::exchange(m_states, {state}))
        release(other);
    beginSwitch({.lastState = last, .releaseLastState = true, .style = style});
}

void StateMachine::push(State* state, Style style, bool isPopupState)
{
    const Ref<State> last = m_states.empty() ? nullptr : m_states.back();
    m_states.emplace_back(state);
    beginSwitch({.lastState = last, .isNewStatePopup = isPopupState, .style = style});
}

void StateMachine::abandonSwitch()
{
    m_loadingAnim.stop();
    ++m_switchSerial;
    // A state that a change has taken off the stack would be out of everybody's reach.
    if (const Switch abandoned = std::exchange(m_switch, {}); abandoned.releaseLastState)
        release(abandoned.lastState);
}

void StateMachine::beginSwitch(Switch next)
{
    m_switch = std::move(next);
    if (m_switch.lastState && m_switch.lastState->getCurStatus() == StateStatus::Resumed)
        m_switch.lastState->pause();
    if (m_states.back()->getCurStatus() == StateStatus::Unloaded)
        m_loadingAnim.everyFrame(handler(this, &StateMachine::loadStep));
    else
        runNewState();
}

void StateMachine::loadStep()
{
    const int serial = m_switchSerial;
    if (!m_states.back()->load() || serial != m_switchSerial)
        return;
    m_loadingAnim.stop();
    m_states.back()->setStatus(StateStatus::Loaded);
    runNewState();
}

void StateMachine::runNewState()
{
    const int serial = m_switchSerial;
    State& state = *m_states.back();
    if (state.getCurStatus() == StateStatus::Loaded || state.getCurStatus() == StateStatus::Stoped)
        state.run();

    const auto style = m_switch.style ? m_styleFuncMap.find(*m_switch.style) : m_styleFuncMap.end();
    if (serial == m_switchSerial && m_switch.lastState && style != m_styleFuncMap.end())
        style->second(state, *m_switch.lastState, handler(this, [this, serial] { onSwitchEnd(serial); }));
    else
        onSwitchEnd(serial);
}

void StateMachine::onSwitchEnd(int serial)
{
    if (serial != m_switchSerial)
        return;
    ++m_switchSerial;
    const Switch ended = std::exchange(m_switch, {});
    if (ended.releaseLastState)
        release(ended.lastState);
    else if (ended.lastState && !ended.isNewStatePopup)
        ended.lastState->stop();
    m_states.back()->resume();
}

} // namespace gamehall
