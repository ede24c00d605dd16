#include <future>

#include "sdk/core/actions/ThreadService.h"
#include "sdk/core/actions/WaitInit.h"
#include "sdk/core/hub/FGenerics.h"
#include "tests/sdk/core/CoreTest.h"

// The quit's handling of other threads that wait for the main thread. A fault must fail these tests, never hang them:
// every wait for another thread is bounded, and a thread that a fault leaves waiting is let go before it is joined.

namespace Zorbe {
namespace {

using std::make_shared;

/// How long a thread may take to do what the test waits for. Meeting it takes milliseconds, even under TSan.
constexpr std::chrono::milliseconds kDeadline = 5s;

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
struct JoinAtQuit {
    static inline std::optional<QuitHandler> where;
    static inline std::function<void()> join;

    /// Joins once, from the chosen handler.
    static void From(QuitHandler handler) {
        if (where == handler && join) std::exchange(join, nullptr)();
    }
};

class JoiningComponent : public Component {
    void OnApplicationQuit() override { JoinAtQuit::From(QuitHandler::ComponentQuit); }
};

struct JoiningService : ITerminalService {
    void OnPostStop() override { JoinAtQuit::From(QuitHandler::PostStop); }
};

/// A launch whose bootstrap has succeeded. No frame runs unless the test runs one, so the main thread never takes the
/// actions that other threads hand to it.
class QuitTest : public CoreTest {
protected:
    QuitTest() {
        Launch({}, false);
        FGenerics::Register<JoiningService>();
        BaseGameObj::Instance();
        BaseGameObj::Events().OnGameStop.Add([] { JoinAtQuit::From(QuitHandler::GameStop); });
        // No service has a bootstrap step, so it succeeds at once.
        ZorbeMain::StartInit();
    }
    // Before the launch goes, since the join may refer to the test's variables.
    ~QuitTest() override {
        JoinAtQuit::where.reset();
        JoinAtQuit::join = nullptr;
    }

    /// The handler will call the join when the application quits.
    void JoinFrom(QuitHandler handler, std::function<void()> join) {
        JoinAtQuit::where = handler;
        JoinAtQuit::join = std::move(join);
        if (handler == QuitHandler::ComponentQuit) Spawn<JoiningComponent>();
    }
};

/// An embedder that starts the main-thread dispatcher alone, which starts the watch.
class MainThreadOnlyTest : public QuitTest {
protected:
    MainThreadOnlyTest() { ThreadService::Init(); }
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
    JoinFrom(GetParam(), [&] {
        const auto deadline = std::chrono::steady_clock::now() + kDeadline;
        mainThreadEnd = Await(mainThreadWait, RunMainThreadActions, deadline);
        initEnd = Await(initWait, openGate, deadline);
    });
    _app->Quit();
    EXPECT_EQ(mainThreadEnd, kQuitMessage);
    EXPECT_EQ(initEnd, kQuitMessage);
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
    JoinFrom(QuitHandler::ComponentQuit, [&] {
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
    JoinFrom(QuitHandler::ComponentQuit, [&] { end = Await(wait, RunMainThreadActions); });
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
    JoinFrom(QuitHandler::GameStop, [&] { outcome = Await(end, [&] { gate->isOpen = true; }); });
    _app->Quit();
    EXPECT_EQ(outcome, kQuitMessage);
}

}  // namespace
}  // namespace Zorbe
