/*
 * Checks when and on which thread queued actions run, and what becomes of their failures,
 * cancellation and repeats. Schedule puts an action on a shared queue that is worked through as
 * frames run, whereas the invoke methods call it directly. Tests that depend on other threads use
 * RunUntil, which keeps running frames without moving the clock. The fixture initialises the queue
 * and the main thread's id first, and a new launch makes the latter necessary again.
 */
#include <future>

#include "sdk/core/actions/DelayAction.h"
#include "sdk/core/actions/EndAction.h"
#include "sdk/core/actions/ThreadService.h"
#include "sdk/core/actions/WaitInit.h"
#include "tests/sdk/core/CoreTest.h"

namespace Zorbe {
namespace {

using std::make_shared;

// Declared to return int so that it fits typed actions and can share a conditional expression with
// a number.
int Fail() {
    throw std::runtime_error("broken");
}

class ActionTest : public CoreTest {
protected:
    ActionTest() {
        _Action::InitFAction();
        ThreadService::Init();
    }

    static std::size_t Queued() { return _Action::ActionQueue().Count(); }
};

TEST_F(ActionTest, OneIsLookedAtEachFrameAndRunsOnAnotherThread) {
    // The delay counts from construction, not from Schedule: one second passes before the action
    // is queued, and it is still refused at about 1.9 seconds but gone from the queue at about
    // 2.07.
    const auto late = make_shared<DelayAction<int>>(CurrentThreadId, 2s);
    RunSeconds(1);
    const auto ready = make_shared<UnitAction<int>>(CurrentThreadId);
    late->Schedule();
    ready->Schedule();

    RunFrames(1);
    // The frame looked at the late action, found it not due and moved it behind the ready one.
    EXPECT_THAT(_Action::ActionQueue().Snapshot(), ElementsAre(ready, late));
    RunUntil([&] { return ready->Done(); });
    EXPECT_NE(ready->Result(), CurrentThreadId());

    RunSeconds(0.9f);
    int result = 1;
    EXPECT_FALSE(late->TryInvoke(result));
    // A refused TryInvoke resets the result, here from 1 to 0.
    EXPECT_EQ(result, 0);
    RunSeconds(0.15f);
    EXPECT_EQ(Queued(), 0u);
    RunUntil([&] { return late->Done(); });
}

TEST_F(ActionTest, AFailureIsRecordedAndLeavesOnlyATypedAction) {
    UnitAction<> untyped(Fail);
    untyped.Invoke();
    EXPECT_EQ(MessageOf(untyped.Exception()), "broken");
    EXPECT_THROW(UnitAction<int>(Fail).InvokeAndGet(), std::runtime_error);

    const auto typed = make_shared<UnitAction<int>>(Fail);
    typed->Schedule();
    RunUntil([&] { return typed->Exception() != nullptr; });
    EXPECT_FALSE(typed->Done());
}

TEST_F(ActionTest, CancellingAChainTakesEachLinkOffTheQueue) {
    const auto inner = make_shared<UnitAction<>>([] {});
    // The delay wraps a wait that wraps the inner action, so cancelling the outermost must reach
    // two links down to clear both queue entries.
    const auto chain = make_shared<DelayAction<>>(make_shared<WaitInit<>>(inner), 0s);
    inner->Schedule();
    chain->Schedule();
    chain->Cancel();
    EXPECT_EQ(Queued(), 0u);
}

TEST_F(ActionTest, RecurringActionsCountTheirIntervalFromTheEndOrTheStartOfARun) {
    // The work itself moves the clock by 0.6 seconds, longer than the interval of 0.5. Counted
    // from the end of its run, repeat is not due at once; counted from the start, fixedRate is.
    // The run of fixedRate also gives repeat the time it lacked.
    const auto slow = [this] { _app->Frame(0.6f); };
    const auto repeat = make_shared<RepeatAction>(slow, 500ms);
    const auto fixedRate = make_shared<ScheduleAction>(slow, 500ms);
    // Keeps the hub's updates out of the frames that the work runs itself.
    BaseGameObj::Instance().SetEnabled(false);

    EXPECT_TRUE(repeat->CanInvoke());
    repeat->Invoke();
    EXPECT_FALSE(repeat->CanInvoke());
    fixedRate->Invoke();
    EXPECT_TRUE(repeat->CanInvoke() && fixedRate->CanInvoke());
    EXPECT_EQ(Queued(), 2u);

    for (const auto& action : _Action::ActionQueue().Snapshot()) {
        action->Cancel();
        // Invoking a recurring action queues it again, but no longer once it is cancelled.
        action->Invoke();
    }
    EXPECT_EQ(Queued(), 0u);
}

TEST_F(ActionTest, AWorkerWaitsForEachRunOnTheMainThread) {
    const int mainThread = CurrentThreadId();
    int runs = 0;
    const auto action = make_shared<MainThreadAction<int>>([&] {
        EXPECT_EQ(CurrentThreadId(), mainThread);
        return ++runs == 3 ? Fail() : runs;
    });
    int result = 0;
    EXPECT_TRUE(action->TryInvoke(result) && result == 1);

    // The worker blocks in TryInvoke until the main thread has done the work, so the main thread
    // has to keep running frames; waiting on the future alone would hang. The third run throws,
    // and the exception reaches the worker.
    auto worker = std::async(std::launch::async, [&] {
        EXPECT_TRUE(action->TryInvoke(result) && result == 2);
        EXPECT_THROW(action->TryInvoke(result), std::runtime_error);
    });
    RunUntil([&] { return worker.wait_for(0s) == std::future_status::ready; });
    EXPECT_FALSE(action->Done());
}

TEST_F(ActionTest, MainThreadActionsWaitUntilTheMainThreadIsKnown) {
    Launch();
    const auto action = make_shared<MainThreadAction<int>>([] { return 1; });
    int result = 0;
    EXPECT_FALSE(action->TryInvoke(result));
    action->Invoke();
    // After the focus change and two frames the thread's id is known, yet the action stays waiting
    // until Init is called.
    _app->SetFocused(false);
    _app->SetFocused(true);
    RunFrames(2);
    EXPECT_EQ(ThreadService::MainThreadId(), CurrentThreadId());
    EXPECT_FALSE(action->Done());

    ThreadService::Init();
    RunFrames(1);
    EXPECT_TRUE(action->Done());
}

TEST_F(ActionTest, WaitInitWaitsForTheBootstrap) {
    WaitInit<bool> action(ZorbeMain::InitComplete);
    EXPECT_FALSE(action.CanInvoke());
    // The worker blocks until the bootstrap is complete. No service is registered, so StartInit
    // completes it at once.
    auto worker = std::async(std::launch::async, [&] { return action.InvokeAndGet(); });
    ZorbeMain::StartInit();
    EXPECT_TRUE(worker.get());
}

TEST_F(ActionTest, EveryActionRunsOnceUnderContention) {
    // A plain int is enough, as only the main thread changes it; repeats is atomic because its
    // action runs elsewhere. Four producers with 50 actions each make 200, and a higher count
    // would mean that one ran twice.
    int mainThreadRuns = 0;
    std::atomic<int> repeats = 0;
    const auto repeat = make_shared<ScheduleAction>([&] { ++repeats; }, 0s);
    repeat->Schedule();
    const std::jthread producers(InParallel, 4, [&](int) {
        for (int i = 0; i < 50; ++i) make_shared<MainThreadAction<>>([&] { ++mainThreadRuns; })->Schedule();
    });
    RunUntil([&] { return mainThreadRuns >= 200 && repeats > 3; });
    repeat->Cancel();
    _app->Quit();
    EXPECT_EQ(mainThreadRuns, 200);
    EXPECT_EQ(ThreadService::MainThreadActions().Count(), 0u);
}

}  // namespace
}  // namespace Zorbe
