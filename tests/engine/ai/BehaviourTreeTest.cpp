/*
 * Runs small trees of scripted leaves and compares the exact order of their starts, ticks and
 * ends. Each leaf writes to the fixture's _notes, and Tick runs frames and takes what was written.
 * The tree owns the leaves; _leaves keeps plain pointers to them, which hold only while the tree
 * lives.
 */
#include "engine/ai/BehaviourTree.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// Notes "a(" at its start, "a" at each tick and "a)" at its end, and answers by a script of R, S and F.
struct Scripted : Task {
    Scripted(std::string& notes, char name, std::string script) : notes(notes), name(name), script(std::move(script)) {}

    void OnStart() override {
        // A leaf that is started again plays its script from the first letter.
        ticks = 0;
        notes += {name, '(', ' '};
    }
    TaskStatus OnTick() override {
        notes += {name, ' '};
        // The action is taken out before it is called, so it runs once, even if it restarts the
        // tree.
        if (duringTick) std::exchange(duringTick, nullptr)();
        // The last letter repeats once the script is used up: "RS" answers Running, Success,
        // Success and so on.
        const char answer = script[std::min(ticks++, script.size() - 1)];
        return answer == 'R' ? TaskStatus::Running : answer == 'S' ? TaskStatus::Success : TaskStatus::Failure;
    }
    void OnPhysicsStep() override { ++steps; }
    void OnEnd() override { notes += {name, ')', ' '}; }

    std::string& notes;
    char name;
    std::string script;
    std::size_t ticks = 0;
    int steps = 0;
    std::function<void()> duringTick;
};

class BehaviourTreeTest : public Testing::EngineTest {
protected:
    // Tasks that still run write to _notes when they end, so the application quits here, before
    // the members are destroyed.
    ~BehaviourTreeTest() override { _app->Quit(); }

    TaskPtr Leaf(char name, std::string script) {
        auto leaf = std::make_unique<Scripted>(_notes, name, std::move(script));
        _leaves[name] = leaf.get();
        return leaf;
    }
    /// What happened since the last call and in these frames.
    std::string Tick(int frames = 1) {
        RunFrames(frames);
        return std::exchange(_notes, "");
    }
    std::string RunTree(TaskPtr root, int frames) {
        BehaviourTree& tree = Spawn<BehaviourTree>(std::move(root));
        const std::string notes = Tick(frames);
        tree.Object().Destroy();
        // Takes the notes that the destruction leaves, so the next tree starts with none.
        Tick();
        return notes;
    }

    std::string _notes;
    std::map<char, Scripted*> _leaves;
};

TEST_F(BehaviourTreeTest, CompositesRunTheirChildren) {
    // In the second frame a succeeds and b starts at once. The failure of b ends the sequence, so
    // c never starts.
    EXPECT_EQ(RunTree(MakeTask<SequenceTask>(Leaf('a', "RS"), Leaf('b', "F"), Leaf('c', "S")), 5),
              "a( a a a) b( b b) ");
    EXPECT_EQ(RunTree(MakeTask<SelectorTask>(Leaf('a', "F"), Leaf('b', "S"), Leaf('c', "S")), 5), "a( a a) b( b b) ");
    EXPECT_EQ(RunTree(MakeTask<ParallelTask>(Leaf('a', "S"), Leaf('b', "RS")), 5), "a( a a) b( b b b) ");
    // The failure of b ends a, which is still running.
    EXPECT_EQ(RunTree(MakeTask<ParallelTask>(Leaf('a', "R"), Leaf('b', "F")), 5), "a( a b( b b) a) ");
    EXPECT_EQ(RunTree(MakeTask<RaceTask>(Leaf('a', "RS"), Leaf('b', "R")), 5), "a( a b( b a a) b) ");
    // The repeater starts its child once a frame, so two frames give two runs.
    EXPECT_EQ(RunTree(MakeTask<RepeaterTask>(Leaf('a', "F")), 2), "a( a a) a( a a) ");
    EXPECT_EQ(RunTree(MakeTask<RepeaterTask>(Leaf('a', "F"), RepeaterTask::Until::Failure), 2), "a( a a) ");
}

TEST_F(BehaviourTreeTest, DisablingHoldsTheTasksAndDeactivatingEndsThem) {
    auto& tree = Spawn<BehaviourTree>(MakeTask<SequenceTask>(Leaf('a', "S"), Leaf('b', "R")));
    Tick(10);
    const int steps = _leaves['b']->steps;
    EXPECT_EQ(steps, 8);
    // The first leaf succeeds in its first tick, so the physics steps all go to b.
    EXPECT_EQ(_leaves['a']->steps, 0);

    tree.SetEnabled(false);
    EXPECT_EQ(Tick(10), "");
    EXPECT_EQ(_leaves['b']->steps, steps);
    tree.SetEnabled(true);
    // There is no "b(", so the task went on where it was held.
    EXPECT_EQ(Tick(), "b ");

    tree.SetEnabled(false);
    tree.Object().SetActive(false);
    EXPECT_EQ(Tick(), "b) ");
    tree.Object().SetActive(true);
    tree.SetEnabled(true);
    EXPECT_EQ(Tick(), "a( a a) b( b ");
}

TEST_F(BehaviourTreeTest, ATaskMayRestartDisableOrDeactivateItsOwnTree) {
    auto& tree = Spawn<BehaviourTree>(
        MakeTask<ParallelTask>(Leaf('a', "R"), MakeTask<SequenceTask>(Leaf('b', "S"), Leaf('c', "R"))));
    // The restart ends both running tasks in this frame. The new start waits for the next one,
    // whose notes open with "a(".
    _leaves['b']->duringTick = [&] { tree.Restart(); };
    EXPECT_EQ(Tick(), "a( a b( b b) a) ");

    _leaves['b']->duringTick = [&] { tree.SetEnabled(false); };
    // b still ends with its success, but c does not start until the tree is enabled again.
    EXPECT_EQ(Tick(3), "a( a b( b b) ");
    tree.SetEnabled(true);
    EXPECT_EQ(Tick(), "a c( c ");

    _leaves['a']->duringTick = [&] { tree.Object().SetActive(false); };
    // Both tasks end in the frame of the deactivation, c without another tick.
    EXPECT_EQ(Tick(3), "a a) c) ");
}

TEST_F(BehaviourTreeTest, ATaskThatThrowsFails) {
    Spawn<BehaviourTree>(MakeTask<SelectorTask>(Leaf('a', "R"), Leaf('b', "R")));
    _leaves['a']->duringTick = [] { throw std::runtime_error("careless"); };
    // The exception counts as a failure of a, so the selector goes on to b in the same frame.
    EXPECT_EQ(Tick(), "a( a a) b( b ");
    EXPECT_TRUE(Testing::TestLog().TakeError("careless"));
}

TEST_F(BehaviourTreeTest, VariablesOfAnotherKindOrWhoseTargetIsGoneReadAsEmpty) {
    auto& tree = Spawn<BehaviourTree>(MakeTask<IdleTask>());
    auto& view = Spawn<Component>();
    tree.SetVariable("flag", true);
    tree.SetVariable("view", &view);
    // The variables were set before the restart and must survive it.
    tree.Restart();
    EXPECT_TRUE(tree.GetVariable<bool>("flag"));
    // A pointer read as a bool gives false, not true for being set.
    EXPECT_FALSE(tree.GetVariable<bool>("view"));
    EXPECT_FALSE(tree.GetVariable<bool>("missing"));
    EXPECT_EQ(tree.GetVariable<Component*>("view"), &view);
    EXPECT_EQ(tree.GetVariable<BehaviourTree*>("view"), nullptr);
    view.Object().Destroy();
    Tick();
    EXPECT_EQ(tree.GetVariable<Component*>("view"), nullptr);
}

}  // namespace
}  // namespace Engine
