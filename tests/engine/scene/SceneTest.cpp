/*
 * Checks the life of objects and components: the order of their hooks, destruction, pausing, scene
 * changes, and quitting and launching again. Probe writes each hook it hears to the fixture's
 * journal and can then act from inside that hook, which is how the tests destroy, pause or throw
 * at awkward moments. Heard returns the journal and empties it, so a call whose result is dropped
 * discards the hooks of the setup.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes each hook that it hears into a journal, and then does whatever the test set for that hook.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    // Keyed by the hook's text as passed to Note, such as "update". On an active object "create"
    // and "enable" have already run when Add or Spawn returns, so actions set afterwards miss
    // them.
    std::map<std::string, std::function<void()>> on;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    // The journal is written first, so a hook whose action throws is still recorded.
    void Note(const std::string& hook) {
        _journal.push_back(_name + ' ' + hook);
        if (on.contains(hook)) on[hook]();
    }

    Journal& _journal;
    std::string _name;
};

class SceneTest : public Testing::EngineTest {
protected:
    // Members of this class are destroyed before those of the base. The application has to go
    // first, because probes still write to _journal while they are torn down.
    ~SceneTest() override { _app.reset(); }

    Journal Heard() { return std::exchange(_journal, {}); }

    Journal _journal;
};

TEST_F(SceneTest, ComponentsAreCreatedOnceTheTemplateIsCompleteAndTheirObjectActive) {
    SceneObject& hidden = Instantiate([&](SceneObject& root) -> SceneObject& {
        root.Add<Probe>(_journal, "a");
        root.AddChild("Shown").Add<Probe>(_journal, "b");
        SceneObject& child = root.AddChild("Hidden");
        child.Add<Probe>(_journal, "c");
        child.SetActive(false);
        EXPECT_THAT(_journal, testing::IsEmpty());
        return child;
    });
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("a create", "b create", "a enable", "b enable", "a first", "b first", "a update",
                                     "b update"));

    // "c" is created only now, at its object's first activation. The parent is switched off before
    // a frame runs, so "c" is disabled without having had its first frame.
    hidden.SetActive(true);
    hidden.Parent()->SetActive(false);
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("c create", "c enable", "a disable", "b disable", "c disable"));

    // The enable hooks are dropped here. "a" and "b" had their first frame earlier and do not get
    // another; "c" still has its own to come.
    hidden.Parent()->SetActive(true);
    Heard();
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("c first", "a update", "b update", "c update"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    Probe& parent = Spawn<Probe>(_journal, "parent");
    Handle<Probe> child = &parent.Object().AddChild("Child").Add<Probe>(_journal, "child");
    Handle<Probe> bystander = &Spawn<Probe>(_journal, "bystander");
    RunFrames(1);
    // Both objects are marked during the update, yet the child and the bystander still get theirs
    // in this frame. Hooks then follow the order of the Destroy calls, with both disables before
    // both destroys.
    parent.on["update"] = [&] {
        child->Object().Destroy();
        parent.Object().Destroy();
    };
    parent.on["destroy"] = [&] { bystander->Object().Destroy(); };
    // The bystander is destroyed from within a destroy hook and joins the same clean-up. The
    // child's handle stays filled until then, although its own destroy hook has already run.
    bystander->on["destroy"] = [&] { EXPECT_TRUE(child); };
    Heard();

    RunFrames(2);
    EXPECT_THAT(Heard(),
                ElementsAre("parent update", "child update", "bystander update", "child disable", "parent disable",
                            "child destroy", "parent destroy", "bystander disable", "bystander destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Object(), std::logic_error);
    EXPECT_EQ(_app->GetScene().ObjectCount(), 0);
}

TEST_F(SceneTest, DelayedDestructionFollowsGameTime) {
    Handle<SceneObject> object = &SceneObject::Create("Doomed");
    // One game second at double speed is 0.5 real seconds: after 0.45 the object has lived 0.9,
    // after another 0.1 it has lived 1.1.
    object->Destroy(1);
    Time::SetScale(2);
    RunSeconds(0.45f);
    EXPECT_TRUE(object);
    RunSeconds(0.1f);
    EXPECT_FALSE(object);
}

TEST_F(SceneTest, AListenerMayDestroyItsOwnerAndEndsWithIt) {
    Signal<> signal;
    Probe& owner = Spawn<Probe>(_journal, "owner");
    int calls = 0;
    // The listener is tied to the owner. It captures the owner by reference, so it must not be
    // called once the owner is gone.
    signal.Add(&owner, [&] {
        ++calls;
        owner.Object().Destroy();
    });
    signal();
    RunFrames(1);
    signal();
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, AnExceptionIsLoggedWithThePathAndEndsOnlyThatCall) {
    auto& faulty = SceneObject::Create("Outer").AddChild("Inner").Add<Probe>(_journal, "faulty");
    // Only the throwing call is cut short: the same component still gets its update in this frame.
    faulty.on["first"] = [] { throw std::runtime_error("boom"); };
    Spawn<Probe>(_journal, "other");
    Heard();
    RunFrames(1);
    EXPECT_THAT(Heard(), ElementsAre("faulty first", "other first", "faulty update", "other update"));
    EXPECT_TRUE(Testing::TestLog().TakeError("Outer/Inner: boom"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({1, 0, 0});
    parent.SetRotation(RotationZ(90));
    parent.SetLocalScale(2);
    SceneObject& child = parent.AddChild("Child");
    child.SetLocalPosition({1, 0, 0});
    // Scale turns (1, 0, 0) into (2, 0, 0), the rotation makes that (0, 2, 0), and the parent's
    // position adds 1 to x.
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 0)), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 2, 0)), 1e-5f);
    EXPECT_NEAR(AngleZ(child.LocalRotation()), 90, 1e-3f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    child.SetParent(&parent);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 0, 0)), 1e-5f);
    // A parent cannot become the child of its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ASceneChangeKeepsOnlyWhatAskedToStayAndSkipsNoTime) {
    const auto first = [&](SceneObject& root) {
        root.AddChild("Gone").Add<Probe>(_journal, "gone");
        root.AddChild("Kept");
    };
    Relaunch({.scenes = {{"First", first}, {"Second", [](SceneObject&) {}}}});
    _app->Start();
    SceneObject::FindByName("Kept")->KeepAcrossScenes();
    _app->LoadSceneAsync(1);
    EXPECT_TRUE(_app->IsLoadingScene());
    RunFrames(1);

    EXPECT_FALSE(_app->IsLoadingScene());
    EXPECT_EQ(_journal.back(), "gone destroy");
    EXPECT_TRUE(SceneObject::FindByName("Kept") && SceneObject::FindByName("Second"));
    // The first frame after the change counts as one ordinary frame, however long it took. The
    // next is long for other reasons and is cut from 5 s to 0.1 s.
    _app->Frame(5);
    EXPECT_FLOAT_EQ(Time::Delta(), kFrame);
    _app->Frame(5);
    EXPECT_FLOAT_EQ(Time::Delta(), 0.1f);
}

TEST_F(SceneTest, AnOverlayPauseRunsOnlyTheOverlayAndTheBackgroundNothing) {
    Spawn<Probe>(_journal, "game");
    Spawn<Probe>(_journal, "ad").Object().SetRunsWhilePaused(true);
    RunFrames(1);
    Heard();
    const float before = Time::Now();

    _app->SetPaused(PauseReason::Overlay, true);
    RunFrames(1);
    // A second reason adds no second pause hook, but now even "ad" gets no update. Lifting the
    // overlay alone resumes nothing; the resume hooks come when the last reason is lifted.
    _app->SetPaused(PauseReason::Background, true);
    RunFrames(1);
    _app->SetPaused(PauseReason::Overlay, false);
    _app->SetPaused(PauseReason::Background, false);
    EXPECT_THAT(Heard(), ElementsAre("game pause", "ad pause", "ad update", "game resume", "ad resume"));
    EXPECT_EQ(Time::Now(), before);
}

TEST_F(SceneTest, APauseFromInsideAResumeIsHeardAfterIt) {
    // The new pause has to wait until "b" has heard the resume, or "b" would be told to pause
    // first and to resume last.
    Spawn<Probe>(_journal, "a").on["resume"] = [&] { _app->SetPaused(PauseReason::Overlay, true); };
    Spawn<Probe>(_journal, "b");
    _app->SetPaused(PauseReason::Background, true);
    Heard();
    _app->SetPaused(PauseReason::Background, false);
    EXPECT_THAT(Heard(), ElementsAre("a resume", "b resume", "a pause", "b pause"));
}

TEST_F(SceneTest, ANewLaunchFollowsAnOrderlyQuitAndStartsFromNothing) {
    struct Counter {
        int value = 0;
    };
    LaunchState<Counter>().value = 3;
    // State of the launch must still be readable while components are destroyed; it is reset to 0
    // only for the next launch.
    Spawn<Probe>(_journal, "a").on["destroy"] = [] { EXPECT_EQ(LaunchState<Counter>().value, 3); };
    _app->OnQuitting().Add([&] { _journal.push_back("quitting"); });
    _app->OnQuit().Add([&] { _journal.push_back("scene gone"); });
    const auto draw = _app->GetRandom().Next();
    const std::uint64_t launch = Application::LaunchCount();
    Heard();

    Relaunch();
    EXPECT_THAT(Heard(), ElementsAre("quitting", "a quit", "a disable", "a destroy", "scene gone"));
    EXPECT_EQ(Application::LaunchCount(), launch + 1);
    EXPECT_EQ(LaunchState<Counter>().value, 0);
    EXPECT_EQ(_app->GetRandom().Next(), draw);
}

TEST_F(SceneTest, AQuitHandlerThatThrowsKeepsNoOtherFromRunning) {
    for (Signal<>* signal : {&_app->OnQuitting(), &_app->OnQuit()}) {
        signal->Add([] { throw std::runtime_error("A handler failed"); });
        // The pointer is captured by value because the handlers run after the loop, when the loop
        // variable no longer exists.
        signal->Add([&, signal] { _journal.push_back(signal == &_app->OnQuit() ? "quit" : "quitting"); });
    }
    _app->Quit();
    EXPECT_THAT(Heard(), ElementsAre("quitting", "quit"));
    EXPECT_EQ(Testing::TestLog().Count("A handler failed"), 2);
    EXPECT_TRUE(Testing::TestLog().TakeError("A handler failed"));
}

}  // namespace
}  // namespace Engine
