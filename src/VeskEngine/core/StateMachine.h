#pragma once

#include "VeskEngine/core/Callback.h"
#include "VeskEngine/core/State.h"
#include "VeskEngine/core/Timer.h"

#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace gamehall {

/// A stack of application states, known by their classes, with loading over several frames and styled
/// transitions. A state that is in the stack is used again; a request for the one on top is ignored.
class StateMachine : public Object {
public:
    using Style = std::optional<int>;
    /// It calls `end` when it has finished.
    using Transition = Callback<void(State& newState, State& oldState, Callback<void()> end)>;

    static StateMachine& getInstance();
    static void releaseInstance();

    void registerStyle(int style, Transition transition) { m_styleFuncMap[style] = std::move(transition); }

    /// Makes the state the only one on the stack. The arguments go to its constructor.
    template <std::derived_from<State> NewState, class... Args>
    void changeState(Style style = {}, Args&&... args)
    {
        if (checkState(typeid(NewState)))
            change(getNewState<NewState>(std::forward<Args>(args)...), style);
    }

    /// Puts the state over the current one, which is stopped, or only paused under a pop-up.
    template <std::derived_from<State> NewState, class... Args>
    void pushState(Style style = {}, bool isPopupState = false, Args&&... args)
    {
        if (checkState(typeid(NewState)))
            push(getNewState<NewState>(std::forward<Args>(args)...), style, isPopupState);
    }

    /// Throws when there is no state below the top one.
    void popState(Style style = {});

protected:
    void dtor() override;

private:
    /// The switch in progress.
    struct Switch {
        Ref<State> lastState;
        bool releaseLastState = false;
        bool isNewStatePopup = false;
        Style style;
    };

    template <class NewState, class... Args>
    State* getNewState(Args&&... args)
    {
        State* kept = takeFromStack(typeid(NewState));
        return kept ? kept : own<NewState>(std::forward<Args>(args)...);
    }

    bool checkState(std::type_index state);
    State* takeFromStack(std::type_index state);
    State* takeTop();
    void change(State* state, Style style);
    void push(State* state, Style style, bool isPopupState);
    void abandonSwitch();
    void beginSwitch(Switch next);
    void loadStep();
    void runNewState();
    void onSwitchEnd(int serial);

    std::vector<Ref<State>> m_states;
    Switch m_switch;
    /// Tells the end of the present transition from that of an abandoned one.
    int m_switchSerial = 0;
    Timer m_loadingAnim;
    std::map<int, Transition> m_styleFuncMap;
};

} // namespace gamehall
