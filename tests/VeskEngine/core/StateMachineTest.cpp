#include "VeskEngine/core/StateMachine.h"

#include "support/EngineFixture.h"

namespace gamehall {
namespace {

/// Loads in two frames and notes its steps.
template <char Name>
struct Noting : State {
    explicit Noting(std::string& notes)
        : m_notes(notes)
    {
    }
    void note(std::string_view step) { m_notes += fmt::format("{}.{} ", Name, step); }

    bool load() override { return getCurStatus() == StateStatus::Loading || State::load(); }
    void run() override { note("run"), State::run(); }
    void resume() override { note("resume"), State::resume(); }
    void pause() override { note("pause"), State::pause(); }
    void stop() override { note("stop"), State::stop(); }
    void unload() override { note("unload"), State::unload(); }
    void dtor() override { note("end"), State::dtor(); }

    std::string& m_notes;
};
using A = Noting<'A'>;
using B = Noting<'B'>;
using C = Noting<'C'>;

struct States : EngineFixture {
    States()
    {
        machine.pushState<A>({}, false, notes);
        EXPECT_EQ(steps(), "A.run A.resume ");
    }
    ~States() override { StateMachine::releaseInstance(); }

    std::string steps()
    {
        runFrames(2);
        return std::exchange(notes, "");
    }

    std::string notes;
    StateMachine& machine = StateMachine::getInstance();
};

TEST_F(States, APopUpOnlyPausesTheStateBelow)
{
    machine.pushState<B>({}, true, notes);
    EXPECT_EQ(steps(), "A.pause B.run B.resume ");
    machine.popState();
    EXPECT_EQ(steps(), "B.pause B.stop B.unload B.end A.resume ");
    EXPECT_THROW(machine.popState(), std::logic_error);
}

TEST_F(States, AStateInTheStackIsUsedAgainAndAChangeReleasesTheRest)
{
    machine.pushState<B>({}, false, notes);
    EXPECT_EQ(steps(), "A.pause B.run A.stop B.resume ");
    machine.pushState<A>({}, false, notes);
    machine.pushState<A>({}, false, notes);
    EXPECT_EQ(steps(), "B.pause A.run B.stop A.resume ");
    machine.changeState<C>({}, notes);
    EXPECT_EQ(steps(), "B.unload B.end A.pause C.run A.stop A.unload A.end C.resume ");
}

TEST_F(States, AnAbandonedChangeReleasesBothOfItsStates)
{
    machine.changeState<B>({}, notes);
    runFrames(1);
    machine.changeState<C>({}, notes);
    machine.changeState<C>({}, notes);
    EXPECT_EQ(steps(), "A.pause A.stop A.unload A.end B.unload B.end C.run C.resume ");
}

TEST_F(States, GoingBackFromAStateThatStillLoadsResumesTheOldOne)
{
    machine.pushState<B>({}, false, notes);
    machine.pushState<A>({}, false, notes);
    EXPECT_EQ(steps(), "A.pause B.end A.resume ");
}

TEST_F(States, ATransitionHoldsTheSwitchUntilItEnds)
{
    Callback<void()> end;
    machine.registerStyle(1, [&](State&, State&, Callback<void()> finish) { end = finish; });
    machine.changeState<B>(1, notes);
    EXPECT_EQ(steps(), "A.pause B.run ");
    end();
    end();
    EXPECT_EQ(steps(), "A.stop A.unload A.end B.resume ");
}

} // namespace
} // namespace gamehall
