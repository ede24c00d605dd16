/*
 * Steps sequences by hand and counts the steps, which pins down when each one ends, fails or is
 * cancelled. Small coroutines supply the values and the failure; wraps, chains and groups are then
 * built from them and from frame waits. A step that finishes a sequence still returns true, so a
 * wait of n frames takes n + 1 steps, and the counts in these tests rest on that. The last test
 * hands sequences to the engine instead, where time decides.
 */
#include "sdk/core/sequences/ChainSequence.h"
#include "sdk/core/sequences/MultiSequence.h"
#include "sdk/core/sequences/SeqWrap.h"
#include "sdk/core/sequences/WaitForFrame.h"
#include "tests/sdk/core/CoreTest.h"

namespace Zorbe {
namespace {

using std::make_shared;
using Members = std::vector<std::shared_ptr<ISequence>>;
using SequenceTest = CoreTest;

// Takes the vector by value, so that it lives in the coroutine between steps; a reference to the
// caller's temporary would dangle after the first yield.
Steps YieldEach(std::vector<Yielded> values) {
    for (const Yielded& value : values) co_yield value;
}

Steps Yielding(auto... values) {
    return YieldEach({Yielded(values)...});
}

// Gives one good step and throws in the second.
Steps Failing() {
    co_yield {};
    throw std::runtime_error("broken");
}

std::shared_ptr<SequenceWrap> Wrap(Steps steps) {
    return make_shared<SequenceWrap>(std::move(steps));
}

// Uses the routine up. The final call, which returns false, is not counted.
int StepsLeft(IEnumerator& routine) {
    int steps = 0;
    while (routine.MoveNext()) ++steps;
    return steps;
}

TEST_F(SequenceTest, TheStepThatFinishesStillCounts) {
    EXPECT_EQ(StepsLeft(*Wrap(Yielding(1, 2, 3))), 4);
    EXPECT_EQ(StepsLeft(*Wrap({})), 1);
    WaitForFrame frames(2);
    EXPECT_EQ(StepsLeft(frames), 3);
    // Reset must clear the cancellation and the progress alike, so the full three steps come
    // again.
    frames.Cancel();
    frames.Reset();
    EXPECT_EQ(StepsLeft(frames), 3);
    // Two waits of the same length are still different waits.
    EXPECT_FALSE(frames == WaitForFrame(2));
}

TEST_F(SequenceTest, CurrentIsTheRootsValueConverted) {
    // "7" is read as 7, 2.5 is cut to 2 and an empty yield gives no value. "x" is no number, and
    // while the nested routine runs, the current value is that routine itself, not its 9, so the
    // last three steps all throw.
    SeqWrap<int> sequence(Yielding("7", 2.5, Yielded(), "x", Yielding(9)));
    for (const std::optional<int> expected : {std::optional(7), std::optional(2), std::optional<int>()}) {
        sequence.MoveNext();
        EXPECT_EQ(sequence.Current(), expected);
    }
    for (int step = 0; step < 3; ++step) {
        sequence.MoveNext();
        EXPECT_THROW(sequence.Current(), std::bad_cast);
    }
}

TEST_F(SequenceTest, OnlyACancelledOneContinues) {
    const auto sequence = make_shared<SeqWrap<std::string>>(Yielding(1, 2, Failing()));
    const Steps waiting = sequence->Wait();
    sequence->MoveNext();
    EXPECT_TRUE(waiting->MoveNext());
    sequence->Cancel();
    // The cancelled sequence stops, and so does the routine that waits for it.
    EXPECT_FALSE(sequence->MoveNext() || waiting->MoveNext());
    EXPECT_EQ(MessageOf(sequence->Exception()), "Sequence stopped on request");
    EXPECT_THROW(sequence->Current(), SequenceCancelException);

    // Continuing resumes after the 1 that was already given, so the next value is 2.
    EXPECT_TRUE(sequence->TryContinue() && sequence->MoveNext());
    EXPECT_EQ(sequence->Current(), "2");
    StepsLeft(*sequence);
    // A real failure outlasts even a reset: the sequence cannot be continued and keeps its
    // exception.
    sequence->Reset();
    EXPECT_FALSE(sequence->TryContinue());
    EXPECT_EQ(MessageOf(sequence->Exception()), "broken");
}

TEST_F(SequenceTest, ADropOutHandlerHearsTheFailureOnceInPlaceOfTheRecord) {
    std::vector<std::string> heard;
    SequenceWrap sequence(Failing(), [&](auto exception) { heard.push_back(MessageOf(exception)); });
    StepsLeft(sequence);
    EXPECT_THAT(heard, ElementsAre("broken"));
    // The handler takes the failure over, so the sequence does not count as failed.
    EXPECT_FALSE(sequence.Failed());
}

TEST_F(SequenceTest, AMembersFailureBecomesTheChainsOrTheGroups) {
    // Even a wait of no frames needs one step to be done, so finding it undone shows that the
    // chain stopped before it.
    const auto never = make_shared<WaitForFrame>(0);
    ChainSequence chain({make_shared<WaitForFrame>(1), Wrap(Failing()), never});
    StepsLeft(chain);
    EXPECT_EQ(MessageOf(chain.Exception()), "broken");
    EXPECT_FALSE(never->Done());

    const Members members{make_shared<WaitForFrame>(9), Wrap(Failing())};
    // The second group gets the members as the first left them, one cancelled and one failed, and
    // must still end in the same way.
    for (int run = 0; run < 2; ++run) {
        MultiSequence group(members);
        StepsLeft(group);
        EXPECT_EQ(MessageOf(group.Exception()), "broken");
        EXPECT_TRUE(IsCancellation(members[0]->Exception()));
    }
}

TEST_F(SequenceTest, ACancelledChainOrGroupWindsUpWithoutAnException) {
    const Members members{make_shared<WaitForFrame>(9), make_shared<WaitForFrame>(9)};
    ChainSequence chain(members);
    chain.MoveNext();
    chain.Cancel();
    EXPECT_EQ(StepsLeft(chain), 3);
    // The cancellation reached the member under way, and the next one was not run to its end.
    EXPECT_TRUE(members[0]->Failed() && !members[1]->Done() && !chain.Failed());

    MultiSequence group(members);
    group.MoveNext();
    group.Cancel();
    EXPECT_EQ(StepsLeft(group), 1);
    EXPECT_TRUE(members[1]->Failed() && !group.Failed());
}

TEST_F(SequenceTest, AGroupEndsWithItsLastMemberAndWaitOneWithItsFirst) {
    const auto makeMembers = [] { return Members{make_shared<WaitForFrame>(1), make_shared<WaitForFrame>(4)}; };
    MultiSequence group(makeMembers());
    // The longer member takes 4 + 1 steps, and the group needs one more to finish.
    EXPECT_EQ(StepsLeft(group), 6);

    const Members members = makeMembers();
    // The shorter member ends after 1 + 1 steps, and the other is then stopped.
    EXPECT_EQ(StepsLeft(*make_shared<MultiSequence>(members)->WaitOne()), 2);
    EXPECT_TRUE(!members[0]->Failed() && members[1]->Failed());
}

TEST_F(SequenceTest, RunsInTheEngineAndWaitsOnlyOnceWhenNested) {
    const auto chain = make_shared<ChainSequence>(Members{Wrap(Yielding(Seconds(1)))});
    BaseGameObj::Instance().StartRoutine(AsRoutine(chain));
    // The failure comes only after the wait for the chain, so its log entry marks when that wait
    // ended.
    BaseGameObj::Instance().StartRoutine(AsRoutine(Yielding(chain->Wait(), Failing())));
    RunSeconds(1);
    EXPECT_FALSE(chain->Done() || TestLog().TakeError("broken"));
    // At 1.25 s the one-second wait is over. Had the nesting made it run twice, it would last
    // until about 2 s.
    RunSeconds(0.25f);
    EXPECT_TRUE(chain->Done() && TestLog().TakeError("broken"));
}

}  // namespace
}  // namespace Zorbe
