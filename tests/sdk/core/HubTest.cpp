/*
 * Checks the hub object, the events it sends to registered services, and the bootstrap that starts
 * them. The services below write what they hear into one list, whose order the tests compare.
 * Services and listeners are registered before the hub or the bootstrap starts, which is why the
 * fixture launches again without a hub.
 */
#include "sdk/core/hub/FGenerics.h"
#include "sdk/core/hub/ZorbeMain.h"
#include "sdk/core/support/FMonoSingleton.h"
#include "tests/sdk/core/CoreTest.h"

namespace Zorbe {
namespace {

std::vector<std::string>& Heard() {
    return LaunchState<std::vector<std::string>>();
}

// Records before it throws, so the list shows that a listener was reached even though it failed.
void HearAndThrow(std::string what) {
    Heard().push_back(std::move(what));
    throw std::runtime_error("thrown by a listener");
}

// Cannot be constructed, and must not keep the services registered after it from being told.
struct Unmakeable : ITerminalService {
    Unmakeable() { throw std::runtime_error("no"); }
    void OnPostStop() override {}
};

struct Throwing : ITerminalService, IPioneerService, IZorbeInit {
    void OnPostStop() override { HearAndThrow("throwing stop"); }
    void OnPreContinue() override { HearAndThrow("throwing continue"); }
    Routine Init() override { throw std::runtime_error("cannot start"); }
};

// Lives on the hub as a component and needs a second to start, which shows whether the services
// after it wait.
struct OnHub : FMonoSingleton<OnHub>, ITerminalService, IZorbeInit {
    void OnPostStop() override { Heard().push_back("component stop"); }
    Routine Init() override {
        co_await Seconds(1);
        Heard().push_back("slow");
    }
};

struct Quick : IZorbeInit {
    Routine Init() override {
        Heard().push_back("quick");
        co_return;
    }
};

class HubTest : public CoreTest {
protected:
    HubTest() { Launch({}, false); }
};

TEST_F(HubTest, AdoptsItsNamedObjectAndOutlastsTheScene) {
    const auto build = [](SceneObject& root) { root.AddChild("Zorbe"); };
    Relaunch({.scenes = {{"First", build}, {"Second", [](SceneObject&) {}}}});
    _app->Start();
    EXPECT_FALSE(BaseGameObj::ApplicationRunning());
    const SceneObject* object = SceneObject::FindByName("Zorbe");
    // A handle rather than a reference, so that the comparison after the scene change stays valid
    // even if the object is gone.
    const Handle<BaseGameObj> hub = &BaseGameObj::Instance();
    EXPECT_EQ(&hub->Object(), object);

    _app->LoadSceneAsync(1);
    RunFrames(2);
    EXPECT_EQ(&BaseGameObj::Instance(), hub.Get());
    EXPECT_TRUE(BaseGameObj::ApplicationRunning());
    _app->Quit();
    EXPECT_FALSE(BaseGameObj::ApplicationRunning());
}

TEST_F(HubTest, TellsEveryoneOnceAndInOrderWhateverTheyThrow) {
    FGenerics::Register<Unmakeable>();
    FGenerics::Register<Throwing>();
    FGenerics::Register<OnHub>();
    // Registered a second time, yet heard only once for each event below.
    FGenerics::Register<Throwing>();
    BaseGameObj::Events().OnGameStop.Add([] { HearAndThrow("stop event"); });
    BaseGameObj::Events().OnGameContinue.Add([] { HearAndThrow("continue event"); });
    BaseGameObj::Instance();

    // The first focus comes without a stop before it and is not reported. Background and lost
    // focus overlap and count as one stop, and their return counts as one continue. On a stop the
    // event comes before the services, on a continue after them.
    _app->SetFocused(true);
    _app->SetPaused(PauseReason::Background, true);
    _app->SetFocused(false);
    _app->SetPaused(PauseReason::Background, false);
    _app->SetFocused(true);
    EXPECT_THAT(std::exchange(Heard(), {}),
                ElementsAre("stop event", "throwing stop", "component stop", "throwing continue", "continue event"));
    EXPECT_EQ(&*FGenerics::GetInstances<ITerminalService>().back(), &OnHub::Instance());

    // Once removed, the component is no longer told, while quitting still sends a stop to the
    // rest.
    OnHub::Instance().RemoveFromObject();
    RunFrames(1);
    _app->Quit();
    EXPECT_THAT(Heard(), ElementsAre("stop event", "throwing stop"));
}

TEST_F(HubTest, AThrowingUpdateHandlerEndsOnlyThatFrame) {
    BaseGameObj::Instance();
    Event<>& update = BaseGameObj::Events().OnUpdate;
    const HandlerId first = update.Add([] { HearAndThrow("first"); });
    update.Add([] { Heard().push_back("second"); });
    // The exception keeps the second handler from its turn in both frames, but the next frame
    // starts afresh. With the first handler removed, the second is reached.
    RunFrames(2);
    update.Remove(first);
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("first", "first", "second"));
}

TEST_F(HubTest, TheBootstrapRunsEachServiceToItsEndOnce) {
    FGenerics::Register<OnHub>();
    FGenerics::Register<Quick>();
    // Writes "early" if the event is raised before InitComplete turns true.
    ZorbeMain::OnInitComplete().Add([] { Heard().push_back(ZorbeMain::InitComplete() ? "complete" : "early"); });
    // StartInit is called at 0, 0.6 and 1.2 seconds, and repeated calls do not start the services
    // again. The slow one ends after one second, within the second round, and only then does the
    // quick one run, so the third call finds the bootstrap done.
    for (int i = 0; i < 3; ++i) {
        ZorbeMain::StartInit();
        EXPECT_EQ(ZorbeMain::InitState(), i < 2 ? ExecState::Processing : ExecState::Succeed);
        RunSeconds(0.6f);
    }
    EXPECT_THAT(Heard(), ElementsAre("slow", "quick", "complete"));
}

TEST_F(HubTest, WithoutServicesTheBootstrapSucceedsInItsFirstStep) {
    ZorbeMain::OnInitComplete().Add([] { Heard().push_back("complete"); });
    ZorbeMain::StartInit();
    // No frame has run since StartInit, so success must come within the call itself.
    EXPECT_EQ(ZorbeMain::InitState(), ExecState::Succeed);
    EXPECT_THAT(Heard(), ElementsAre("complete"));
}

TEST_F(HubTest, AFailingServiceLeavesTheBootstrapProcessing) {
    FGenerics::Register<Throwing>();
    FGenerics::Register<Quick>();
    // The first service throws, so the quick one behind it is not started and the state stays at
    // Processing.
    ZorbeMain::StartInit();
    RunFrames(2);
    EXPECT_TRUE(TestLog().TakeError("cannot start"));
    EXPECT_EQ(ZorbeMain::InitState(), ExecState::Processing);
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(HubTest, AMonoSingletonLivesOnTheHubAndLaterOnesRemoveThemselves) {
    const Handle<OnHub> early = &Spawn<OnHub>();
    const Handle<OnHub> instance = &OnHub::Instance();
    const Handle<OnHub> late = &Spawn<OnHub>();
    const Handle<SceneObject> lateObject = &late->Object();
    RunFrames(1);
    // Only the component spawned after Instance was called removes itself, and its object stays.
    // The one spawned before that is left alone.
    EXPECT_TRUE(early && lateObject && !late);
    EXPECT_EQ(&instance->Object(), &BaseGameObj::Instance().Object());

    instance->RemoveFromObject();
    RunFrames(1);
    EXPECT_FALSE(instance);
    // After the instance is removed, the next call makes a new one, again on the hub.
    EXPECT_EQ(&OnHub::Instance().Object(), &BaseGameObj::Instance().Object());
}

}  // namespace
}  // namespace Zorbe
