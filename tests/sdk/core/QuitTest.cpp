#include <condition_variable>
#include <cstdio>
#include <future>
#include <set>

#include "sdk/core/actions/ThreadService.h"
#include "sdk/core/actions/WaitInit.h"
#include "sdk/core/hub/FGenerics.h"
#include "tests/sdk/core/CoreTest.h"

// The quit's handling of other threads that wait for the main thread. A fault must fail these tests, never hang them:
// every wait for another thread is bounded, a thread that a fault leaves waiting is let go before it is joined, and a
// watchdog ends the run when the main thread itself is left spinning in the quit.

namespace Zorbe {
namespace {

using std::make_shared;
using testing::IsSubsetOf;

/// How long a thread may take to do what the test waits for. Meeting it takes milliseconds, even under TSan.
constexpr std::chrono::milliseconds kDeadline = 5s;
/// How long a whole test may take. The slowest takes a few seconds under TSan, and one that fails by its deadlines
/// takes two of them at most.
constexpr std::chrono::milliseconds kTestLimit = 4 * kDeadline;

constexpr char kQuitMessage[] = "The application has quit";

/// Spins until the condition holds, for at most that long. False when it still does not hold.
bool SpinFor(std::chrono::milliseconds limit, const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + limit;
    SpinUntil([&] { return condition() || std::chrono::steady_clock::now() >= end; });
    return condition();
}

/// "returned", or the message of what the call threw.
std::string OutcomeOf(const std::function<void()>& call) {
    try {
        call();
        return "returned";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// The outcome of the call on a thread of its own.
std::future<std::string> OnItsOwnThread(std::function<void()> call) {
    return std::async(std::launch::async, [call = std::move(call)] { return OutcomeOf(call); });
}

/// What `TryInvoke` gave, "true" or "false" and the result, or the message of what it threw.
std::string TryInvokeOutcome(MainThreadAction<int>& action) {
    int result = -1;
    std::string answer;
    const std::string outcome = OutcomeOf([&] { answer = action.TryInvoke(result) ? "true " : "false "; });
    return answer.empty() ? outcome : answer + std::to_string(result);
}

/// The outcome of `TryInvoke` on a thread of its own.
std::future<std::string> TryOnItsOwnThread(std::shared_ptr<MainThreadAction<int>> action) {
    return std::async(std::launch::async, [action = std::move(action)] { return TryInvokeOutcome(*action); });
}

std::shared_ptr<MainThreadAction<int>> Seven() {
    return make_shared<MainThreadAction<int>>([] { return 7; });
}

/// The thread's outcome, waited for until the deadline. A thread still waiting then is a failure; `release` lets it go,
/// so that it can be joined.
std::string Await(std::future<std::string>& outcome, const std::function<void()>& release,
                  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + kDeadline) {
    if (outcome.wait_until(deadline) != std::future_status::ready) {
        ADD_FAILURE() << "A thread still waited after the deadline of " << kDeadline.count() << " ms";
        release();
    }
    return outcome.get();
}

/// Runs what other threads have handed to the main thread; on it.
void RunMainThreadActions() {
    while (const auto action = ThreadService::MainThreadActions().TryDequeue()) (*action)->Invoke();
}

/// Ready once opened. It counts its looks, and runs `onLook` in each, with its number, while the looking thread counts
/// as inside.
class Gate : public UnitAction<int> {
public:
    Gate() : UnitAction<int>([] { return 1; }) {}

    bool CanInvoke() const override {
        isInside = true;
        const int look = ++looks;
        if (onLook) onLook(look);
        isInside = false;
        return isOpen;
    }

    /// Set before any thread looks.
    std::function<void(int look)> onLook;
    mutable std::atomic<int> looks = 0;
    mutable std::atomic<bool> isInside = false;
    std::atomic<bool> isOpen = false;
};

/// The handlers that run during the quit before `OnQuit`, in which a game may join its threads.
enum class QuitHandler { ComponentQuit, GameStop, PostStop };

std::string NameOf(QuitHandler handler) {
    switch (handler) {
        case QuitHandler::ComponentQuit: return "ComponentQuit";
        case QuitHandler::GameStop: return "GameStop";
        case QuitHandler::PostStop: return "PostStop";
    }
    return "?";
}

void PrintTo(QuitHandler handler, std::ostream* out) {
    *out << NameOf(handler);
}

/// Main thread only.
struct CallAtQuit {
    static inline std::optional<QuitHandler> where;
    static inline std::function<void()> call;

    /// Calls once, from the chosen handler.
    static void From(QuitHandler handler) {
        if (where == handler && call) std::exchange(call, nullptr)();
    }
};

class CallingComponent : public Component {
    void OnApplicationQuit() override { CallAtQuit::From(QuitHandler::ComponentQuit); }
};

struct CallingService : ITerminalService {
    void OnPostStop() override { CallAtQuit::From(QuitHandler::PostStop); }
};

/// Ends the run, naming the test, once the limit has passed: a fault in the quit's hold leaves the main thread
/// spinning where no deadline of the test can reach it, until the test runner's own time-out many minutes later.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit) {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test.test_suite_name()) + "." + test.name();
        _thread = std::jthread([limit, name = std::move(name)](const std::stop_token& stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any().wait_for(lock, stop, limit, [] { return false; });
            if (stop.stop_requested()) return;
            std::fprintf(stderr, "%s still ran after %lld ms, so the run ends here\n", name.c_str(),
                         static_cast<long long>(limit.count()));
            std::fflush(stderr);
            std::abort();
        });
    }

private:
    std::jthread _thread;
};

/// A launch whose bootstrap has succeeded. No frame runs unless the test runs one, so the main thread never takes the
/// actions that other threads hand to it.
class QuitTest : public CoreTest {
protected:
    QuitTest() { NewLaunch(); }
    ~QuitTest() override {
        // Before the launch goes, since the call may refer to the test's variables.
        CallAtQuit::where.reset();
        CallAtQuit::call = nullptr;
        // While the watchdog is still there to see that the last quit ends.
        _app.reset();
    }

    /// Quits the launch there is, if any, and makes one as the fixture's.
    void NewLaunch() {
        Launch({}, false);
        FGenerics::Register<CallingService>();
        BaseGameObj::Instance();
        BaseGameObj::Events().OnGameStop.Add([] { CallAtQuit::From(QuitHandler::GameStop); });
        // No service has a bootstrap step, so it succeeds at once.
        ZorbeMain::StartInit();
    }

    /// The handler will make the call, on the main thread, when the application quits.
    void CallFrom(QuitHandler handler, std::function<void()> call) {
        CallAtQuit::where = handler;
        CallAtQuit::call = std::move(call);
        if (handler == QuitHandler::ComponentQuit) Spawn<CallingComponent>();
    }

    Watchdog _watchdog{kTestLimit};
};

/// An embedder that starts the main-thread dispatcher alone, which starts the watch.
class MainThreadOnlyTest : public QuitTest {
protected:
    MainThreadOnlyTest() { ThreadService::Init(); }

    void NewLaunchWithMainThread() {
        NewLaunch();
        ThreadService::Init();
    }
};

class EveryQuitHandlerTest : public MainThreadOnlyTest, public testing::WithParamInterface<QuitHandler> {};

TEST_P(EveryQuitHandlerTest, FindsTheWaitsForTheMainThreadEnded) {
    const auto onMainThread = make_shared<MainThreadAction<int>>([] { return 1; });
    auto mainThreadWait = OnItsOwnThread([&] {
        int result = 0;
        onMainThread->TryInvoke(result);
    });
    const auto gate = make_shared<Gate>();
    auto initWait = OnItsOwnThread([&] { WaitInit<int>(gate).InvokeAndGet(); });
    EXPECT_TRUE(SpinFor(kDeadline, [&] { return ThreadService::MainThreadActions().Count() == 1 && gate->looks > 0; }));

    std::string mainThreadEnd;
    std::string initEnd;
    const auto openGate = [&] { gate->isOpen = true; };
    CallFrom(GetParam(), [&] {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        mainThreadEnd = Await(mainThreadWait, RunMainThreadActions, deadline);
        initEnd = Await(initWait, openGate, deadline);
    });
    _app->Quit();
    EXPECT_EQ(mainThreadEnd, kQuitMessage);
    EXPECT_EQ(initEnd, kQuitMessage);
}

TEST_P(EveryQuitHandlerTest, LetsTheMainThreadFinishWhatItCanDoAtOnce) {
    const auto openGate = make_shared<Gate>();
    openGate->isOpen = true;
    std::vector<std::string> outcomes;
    CallFrom(GetParam(), [&] {
        outcomes.push_back(TryInvokeOutcome(*Seven()));
        outcomes.push_back(OutcomeOf([&] { EXPECT_EQ(WaitInit<int>(openGate).InvokeAndGet(), 1); }));
        // The bootstrap that a closed gate waits for can no longer run.
        outcomes.push_back(OutcomeOf([] { WaitInit<int>(make_shared<Gate>()).InvokeAndGet(); }));
    });
    _app->Quit();
    EXPECT_THAT(outcomes, ElementsAre("true 7", "returned", kQuitMessage));
}

INSTANTIATE_TEST_SUITE_P(QuitTest, EveryQuitHandlerTest,
                         testing::Values(QuitHandler::ComponentQuit, QuitHandler::GameStop, QuitHandler::PostStop),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(MainThreadOnlyTest, QuittingHoldsUntilNoThreadIsInsideAWait) {
    // How long the first look stays once the quit has begun, unless the scene hears of the quit meanwhile. A quit that
    // holds keeps the scene from hearing while the look lasts, so the test passes every time, after this long; one that
    // does not hold lets the scene hear within microseconds.
    constexpr auto kLook = 500ms;
    std::atomic<bool> hasQuitBegun = false;
    std::atomic<bool> hasSceneHeard = false;
    const auto gate = make_shared<Gate>();
    gate->onLook = [&](int look) {
        if (look > 1) return;
        SpinFor(kDeadline, [&] { return hasQuitBegun.load(); });
        SpinFor(kLook, [&] { return hasSceneHeard.load(); });
    };
    auto wait = OnItsOwnThread([&] { WaitInit<int>(gate).InvokeAndGet(); });
    EXPECT_TRUE(SpinFor(kDeadline, [&] { return gate->looks > 0; }));

    bool wasInside = true;
    CallFrom(QuitHandler::ComponentQuit, [&] {
        wasInside = gate->isInside;
        hasSceneHeard = true;
    });
    hasQuitBegun = true;
    _app->Quit();
    EXPECT_FALSE(wasInside) << "The scene heard of the quit while a thread was inside its wait";
    EXPECT_EQ(Await(wait, [&] { gate->isOpen = true; }), kQuitMessage);

    const int looksAtQuit = gate->looks;
    Launch();
    EXPECT_EQ(gate->looks, looksAtQuit);
}

TEST_F(MainThreadOnlyTest, AWaitThatBeginsOnceTheQuitHasBegunEndsAtOnce) {
    _app->Quit();
    // A look would read the launch that is about to go, and lasts until the next launch has begun.
    std::atomic<bool> hasRelaunched = false;
    const auto gate = make_shared<Gate>();
    gate->onLook = [&](int) { SpinFor(kDeadline, [&] { return hasRelaunched.load(); }); };
    auto late = OnItsOwnThread([&] { WaitInit<int>(gate).InvokeAndGet(); });
    EXPECT_TRUE(SpinFor(kDeadline, [&] { return late.wait_for(0s) == std::future_status::ready || gate->looks > 0; }));

    Launch();
    hasRelaunched = true;
    // Letting it go takes a bootstrap in the new launch too, since the gate is looked at only after that.
    const auto release = [&] {
        ZorbeMain::StartInit();
        gate->isOpen = true;
    };
    EXPECT_EQ(Await(late, release), kQuitMessage);
    EXPECT_EQ(gate->looks, 0);
}

TEST_F(MainThreadOnlyTest, AnActionRunInTheLastFrameBeforeTheQuitIsReportedAsRun) {
    // The worker may see the run before the quit begins or after, depending on how the threads are scheduled.
    for (int round = 0; round < 200; ++round) {
        if (round > 0) NewLaunchWithMainThread();
        auto wait = TryOnItsOwnThread(Seven());
        const bool isQueued = SpinFor(kDeadline, [] { return ThreadService::MainThreadActions().Count() == 1; });
        _app->Frame(0);
        _app->Quit();
        ASSERT_TRUE(isQueued) << "in round " << round;
        ASSERT_EQ(Await(wait, RunMainThreadActions), "true 7") << "in round " << round;
    }
}

TEST_F(MainThreadOnlyTest, ThreadsThatCallWithoutPauseLetEveryQuitEndAndReadNothingOfAGoneLaunch) {
    std::atomic<bool> isOver = false;
    std::atomic<int> runs = 0;
    std::mutex mutex;
    std::set<std::string> outcomes;
    const auto call = [&] {
        std::set<std::string> seen;
        while (!isOver) {
            const std::string outcome = TryInvokeOutcome(*Seven());
            if (outcome == "true 7") ++runs;
            seen.insert(outcome);
        }
        const std::scoped_lock lock(mutex);
        outcomes.merge(seen);
    };
    std::vector<std::jthread> callers;
    for (int i = 0; i < 4; ++i) callers.emplace_back(call);

    // Each launch runs a call of theirs, so that some are under way whenever it quits.
    int round = 0;
    for (; round < 200; ++round) {
        const int runsBefore = runs;
        const auto hasRun = [&] {
            _app->Frame(0);
            return runs > runsBefore;
        };
        if (!SpinFor(kDeadline, hasRun)) break;
        NewLaunchWithMainThread();
    }
    isOver = true;
    _app->Quit();
    callers.clear();
    EXPECT_EQ(round, 200) << "No call ran in that round";
    EXPECT_THAT(outcomes, IsSubsetOf({"true 7", "false 0", kQuitMessage}));
}

TEST_F(QuitTest, ACallOnceTheLaunchIsGoneFailsWithoutReadingIt) {
    // Only where the main thread was known does the call learn of a quit.
    for (const bool knowsMainThread : {false, true}) {
        NewLaunch();
        if (knowsMainThread) ThreadService::Init();
        _app.reset();
        const std::string expected = knowsMainThread ? kQuitMessage : "false 0";
        auto call = TryOnItsOwnThread(Seven());
        EXPECT_EQ(Await(call, [] {}), expected);
        EXPECT_EQ(TryInvokeOutcome(*Seven()), expected) << "on the main thread";
    }
}

TEST_F(QuitTest, AQuitHandlerThatThrowsBeforeTheWatchsLeavesItToEndTheWaits) {
    _app->OnQuitting().Add([] { throw std::runtime_error("An earlier handler failed"); });
    ThreadService::Init();
    auto wait = TryOnItsOwnThread(Seven());
    EXPECT_TRUE(SpinFor(kDeadline, [] { return ThreadService::MainThreadActions().Count() == 1; }));

    std::string end;
    CallFrom(QuitHandler::ComponentQuit, [&] { end = Await(wait, RunMainThreadActions); });
    _app->Quit();
    EXPECT_EQ(end, kQuitMessage);
    EXPECT_TRUE(TestLog().TakeError("An earlier handler failed"));
}

/// An embedder that starts neither dispatcher: the main thread is known once the game continues, which starts the
/// watch.
class ContinueOnlyTest : public QuitTest {};

TEST_F(ContinueOnlyTest, QuittingEndsAWaitForTheMainThread) {
    _app->SetFocused(false);
    _app->SetFocused(true);
    const auto onMainThread = make_shared<MainThreadAction<int>>([] { return 1; });
    auto wait = OnItsOwnThread([&] {
        int result = 0;
        onMainThread->TryInvoke(result);
    });
    EXPECT_TRUE(SpinFor(kDeadline, [] { return ThreadService::MainThreadActions().Count() == 1; }));

    std::string end;
    CallFrom(QuitHandler::ComponentQuit, [&] { end = Await(wait, RunMainThreadActions); });
    _app->Quit();
    EXPECT_EQ(end, kQuitMessage);
}

/// An embedder that starts the queue dispatcher alone, which starts the watch.
class PoolOnlyTest : public QuitTest {
protected:
    PoolOnlyTest() { _Action::InitFAction(); }
};

TEST_F(PoolOnlyTest, QuittingEndsAPoolThreadThatWaitsForTheMainThread) {
    const auto gate = make_shared<Gate>();
    std::promise<std::string> ended;
    auto end = ended.get_future();
    make_shared<UnitAction<>>([&] {
        ended.set_value(OutcomeOf([&] { WaitInit<int>(gate).InvokeAndGet(); }));
    })->Schedule();
    EXPECT_TRUE(SpinFor(kDeadline, [&] {
        _app->Frame(0);
        return gate->looks > 0;
    }));

    std::string outcome;
    CallFrom(QuitHandler::GameStop, [&] { outcome = Await(end, [&] { gate->isOpen = true; }); });
    _app->Quit();
    EXPECT_EQ(outcome, kQuitMessage);
}

}  // namespace
}  // namespace Zorbe
