/*
 * Checks when routines resume, in which order and what ends them. After waits once and then acts,
 * InTurn chains two routines, and Note makes actions that write to a journal, whose final order is
 * the result of most tests. The routines belong to the component _owner, so the state of its
 * object decides whether they live on.
 */
#include <gmock/gmock.h>

#include "engine/scene/Routine.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Both parameters are taken by value because the coroutine outlives the call: its frame must hold
// its own copies while it is suspended.
Routine After(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

Routine InTurn(Routine first, Routine second) {
    co_await std::move(first);
    co_await std::move(second);
}

class RoutineTest : public Testing::EngineTest {
protected:
    std::function<void()> Note(std::string text) {
        return [this, text] { _journal.push_back(text); };
    }

    Journal _journal;
    Component& _owner = Spawn<Component>();
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
    // Frames here are 1/60 s, so at double speed one game second takes 30 frames and one real
    // second 60. Even a wait of zero seconds lasts until the next frame.
    const std::pair<Wait, int> kFramesAtDoubleSpeed[] = {
        {NextFrame(), 1}, {Seconds(0), 1}, {Seconds(1), 30}, {RealSeconds(1), 60}, {EndOfFrame(), 1}};
    Time::SetScale(2);
    for (const auto& [wait, frames] : kFramesAtDoubleSpeed) {
        const RoutineId id = _owner.StartRoutine(After(wait, [] {}));
        RunFrames(frames - 1);
        EXPECT_TRUE(_owner.IsRoutineRunning(id)) << frames;
        RunFrames(1);
        EXPECT_FALSE(_owner.IsRoutineRunning(id)) << frames;
    }
}

TEST_F(RoutineTest, AFrameRunsItsPartsInOrder) {
    struct Ticker : Component {
        void OnFirstFrame() override { note("first frame")(); }
        void OnPhysicsStep() override { note(fmt::format("step hook {}", Time::Delta()))(); }
        void OnUpdate() override { note("update")(); }
        std::function<std::function<void()>(std::string)> note;
    };
    // The hooks call note without a check, so it has to be set before the first frame.
    Spawn<Ticker>().note = [this](std::string text) { return Note(text); };
    // What follows is registered far from the expected order, so the journal shows the frame's own
    // order.
    _owner.StartRoutine(After(EndOfFrame(), Note("end of frame")));
    _owner.StartRoutine(After(NextFrame(), Note("routine")));
    _owner.StartRoutine(After(NextPhysicsStep(), Note("after step")));
    _app->On(Phase::Layout).Add(Note("layout"));
    _app->On(Phase::Tweens).Add(Note("tweens"));
    _app->On(Phase::Physics).Add(Note("simulation"));
    _app->On(Phase::Input).Add(Note("input"));

    // 0.03 s holds one physics step of 0.02 s, and inside that step Time::Delta() gives the step's
    // length, not the frame's.
    _app->Frame(0.03f);
    EXPECT_THAT(_journal, ElementsAre("input", "first frame", "step hook 0.02", "simulation", "after step", "update",
                                      "routine", "tweens", "end of frame", "layout"));
}

TEST_F(RoutineTest, NestedRoutinesRunInTurnAndPassExceptionsUp) {
    const auto fail = [] { throw std::runtime_error("inner"); };
    _owner.StartRoutine(InTurn(After(NextFrame(), Note("one")), After(NextFrame(), Note("two"))));
    // The exception leaves InTurn at its first co_await, so the second routine is not reached.
    _owner.StartRoutine(InTurn(After(NextFrame(), fail), After(NextFrame(), Note("never"))));
    RunFrames(3);
    EXPECT_THAT(_journal, ElementsAre("one", "two"));
    EXPECT_TRUE(Testing::TestLog().TakeError("Test: inner"));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsEvenIfItIsActiveAgain) {
    // Switching off ends the calling routine and its sibling, which was due in the same frame.
    // Switching on revives neither; the routine started afterwards belongs to the new activation
    // and runs.
    const auto blink = [&] {
        _owner.Object().SetActive(false);
        _owner.Object().SetActive(true);
        _owner.StartRoutine(After(NextFrame(), Note("new life")));
    };
    _owner.StartRoutine(InTurn(After(NextFrame(), blink), After(NextFrame(), Note("old life"))));
    _owner.StartRoutine(After(NextFrame(), Note("sibling")));
    RunFrames(3);
    EXPECT_THAT(_journal, ElementsAre("new life"));
}

TEST_F(RoutineTest, ARoutineEndsWithTheObjectThatItDestroys) {
    const auto destroy = [&] { _owner.Object().Destroy(); };
    _owner.StartRoutine(InTurn(After(NextFrame(), destroy), After(NextFrame(), Note("never"))));
    RunFrames(3);
    EXPECT_THAT(_journal, testing::IsEmpty());
}

TEST_F(RoutineTest, StoppingAndCancellingHitOnlyWhatTheyName) {
    _owner.StopRoutine(_owner.StartRoutine(After(NextFrame(), Note("stopped"))));
    _owner.CallLater("Keep", 0.5f, Note("kept"));
    _owner.CallLater("Drop", 0.5f, Note("dropped"));
    // Names are kept per component: this call shares the name "Drop" but must survive the
    // cancelling on _owner.
    Spawn<Component>().CallLater("Drop", 0.5f, Note("another's"));
    _owner.CancelCall("Drop");
    EXPECT_TRUE(_owner.IsCallPending("Keep"));
    RunSeconds(0.5f);
    EXPECT_THAT(_journal, ElementsAre("kept", "another's"));
}

}  // namespace
}  // namespace Engine
