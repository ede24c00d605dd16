/*
 * Checks the locks per key, the dictionary and the queues, first step by step and then with
 * several threads at once. The contention tests do work whose total is known beforehand, so a lost
 * or doubled step shows up as a wrong sum. Locks are given back through Dispose, or by a Holding
 * at the end of its scope.
 */
#include <future>
#include <numeric>

#include "engine/base/Text.h"
#include "sdk/core/concurrent/FConcurrentDict.h"
#include "sdk/core/concurrent/FQueue.h"
#include "tests/sdk/core/CoreTest.h"

namespace Zorbe {
namespace {

using Dict = FConcurrentDict<std::string, int>;

/// Whether another thread could take the key now.
bool IsFree(LockMap<int>& locks, int key) {
    // Tries from a thread of its own, because the caller could always take a key it already holds.
    // A successful try is released at once, so asking changes nothing.
    const auto attempt = [&] {
        std::shared_ptr<LockKey<int>> holder;
        const bool isTaken = locks.TryLock(key, holder);
        if (isTaken) holder->Dispose();
        return isTaken;
    };
    return std::async(std::launch::async, attempt).get();
}

TEST(LockMap, AKeyIsReentrantAndFreedByItsLastRelease) {
    LockMap<int> locks;
    const auto holder = locks.Lock(1);
    EXPECT_EQ(locks.Lock(1), holder);
    InParallel(1, [&](int) {
        std::shared_ptr<LockKey<int>> others;
        // A refused try still hands out the present holder of the key.
        EXPECT_FALSE(locks.TryLock(1, others));
        EXPECT_EQ(others, holder);
    });
    EXPECT_EQ(holder->CodeDepth(), 2);
    EXPECT_TRUE(IsFree(locks, 2));

    holder->Dispose();
    EXPECT_FALSE(IsFree(locks, 1));
    holder->Dispose();
    EXPECT_TRUE(IsFree(locks, 1));
}

TEST(LockMap, LockAllLetsTheOwnerOfAKeyFinishAndThenShutsEveryoneOut) {
    LockMap<int> locks;
    const auto held = locks.Lock(1);
    auto whole = std::async(std::launch::async, [&] { return locks.LockAll(); });
    // Nobody locks key 2 by itself, so it stops being free only when LockAll has begun to wait.
    // Without this the steps below could run too early.
    SpinUntil([&] { return !IsFree(locks, 2); });

    // The owner of key 1 may still take that key again and even a new one. If it were shut out, it
    // could never finish and LockAll would wait forever.
    locks.Lock(1)->Dispose();
    locks.Lock(2)->Dispose();
    EXPECT_EQ(whole.wait_for(0s), std::future_status::timeout);
    held->Dispose();

    const auto all = whole.get();
    // Starts out non-null so that the check below proves that TryLock clears it when the whole map
    // is locked.
    std::shared_ptr<LockKey<int>> holder = held;
    EXPECT_FALSE(locks.TryLock(1, holder));
    EXPECT_EQ(holder, nullptr);
    all->Dispose();
    EXPECT_TRUE(IsFree(locks, 1));
}

TEST(LockMap, WholeMapLocksExcludeEachOtherAndAllKeys) {
    LockMap<int> locks;
    int unguarded = 0;
    // Reading, yielding and writing back loses counts as soon as two threads are inside together.
    // Two threads lock the whole map and two lock key 1, 100 times each, so only full exclusion
    // gives 400.
    const auto increment = [&] {
        const int before = unguarded;
        std::this_thread::yield();
        unguarded = before + 1;
    };
    InParallel(4, [&](int thread) {
        for (int i = 0; i < 100; ++i) {
            if (thread % 2 == 0) {
                const Holding held(locks.LockAll());
                increment();
            } else {
                const Holding held(locks.Lock(1));
                increment();
            }
        }
    });
    EXPECT_EQ(unguarded, 400);
}

TEST(FConcurrentDict, ComputesStoreAndRemove) {
    Dict dict({{"a", 1}, {"b", 2}});
    // Takes any arguments and returns no value, which stores nothing for an absent key and removes
    // a present one.
    const auto none = [](auto...) { return std::optional<int>(); };
    EXPECT_EQ(dict.Compute("c", none), std::nullopt);
    // The first part of Computed tells whether the function ran, the second holds the value it
    // left, if any.
    EXPECT_EQ(dict.ComputeIfAbsent("c", none), Dict::Computed(true, std::nullopt));
    EXPECT_TRUE(dict.ComputeIfAbsent("c", [] {}));
    EXPECT_FALSE(dict.Replace("c", 1));
    EXPECT_EQ(dict.ComputeIfPresent("c", none), Dict::Computed(false, std::nullopt));
    EXPECT_THROW(dict.Get("c"), std::out_of_range);

    EXPECT_EQ(dict.ComputeIfAbsent("a", [] { return 9; }), Dict::Computed(false, std::nullopt));
    EXPECT_FALSE(dict.ComputeIfAbsent("a", [] { ADD_FAILURE() << "ran on a present key"; }));
    EXPECT_EQ(dict.ComputeIfPresent("a", [](int value) { return value + 10; }), Dict::Computed(true, 11));
    EXPECT_EQ(dict.GetOrSet("a", 5), 11);
    EXPECT_TRUE(dict.Replace("a", 12));
    EXPECT_FALSE(dict.Contains({"a", 11}));
    // The function ran and returned nothing, so "b" is gone and only "a" remains in the snapshot.
    EXPECT_EQ(dict.ComputeIfPresent("b", none), Dict::Computed(true, std::nullopt));
    EXPECT_THAT(dict.Snapshot(), ElementsAre(Dict::Pair("a", 12)));

    dict.SetObject(std::string("a"), 13);
    EXPECT_THROW(dict.SetObject(std::string("a"), 1.5), std::bad_any_cast);
    EXPECT_EQ(std::any_cast<int>(dict.GetObject(std::string("a"))), 13);
}

TEST(FConcurrentDict, AThrowingFunctionKeepsItsStoreAndFreesItsKey) {
    // Hashes by length and compares without regard to case, so "a" and "A" are one key.
    FConcurrentDictionary<std::string, int> dict(
        KeyComparer<std::string>{[](const auto& key) { return key.size(); },
                                 [](const auto& a, const auto& b) { return ToLower(a) == ToLower(b); }});
    const auto fail = [&](bool, int) -> int {
        // Adds the very key that Compute is working on, which needs the lock to be reentrant. The
        // stored 7 outlives the exception.
        dict.Add("a", 7);
        throw std::runtime_error("stop");
    };
    EXPECT_THROW(dict.Compute("a", fail), std::runtime_error);
    EXPECT_EQ(dict.GetOrDefault("A", 0), 7);
    // Clearing from another thread would hang if the exception had left the key locked.
    InParallel(1, [&](int) { dict.Clear(); });
    EXPECT_EQ(dict.Count(), 0u);
}

TEST(FConcurrentDict, LosesNoUpdateAndSurvivesClearingUnderContention) {
    Dict counted;
    Dict cleared;
    const auto increment = [](bool, int value) { return value + 1; };
    InParallel(4, [&](int thread) {
        for (int i = 0; i < 1000; ++i) {
            // Each thread counts each of the two keys 500 times, which makes 2000 for four
            // threads.
            counted.Compute(std::to_string(i % 2), increment);
            // Clears fall at unpredictable moments, so the final value in this dictionary is not
            // checked.
            if (thread < 2 && i % 10 == 0) cleared.Clear();
            cleared.Compute("key", increment);
        }
    });
    EXPECT_EQ(counted.Get("0"), 2000);
    EXPECT_EQ(counted.Get("1"), 2000);
}

TEST(FQueue, RemovesOnlyTheFirstMatchAndLimitsToOneMore) {
    FLimitQueue<int> queue(2);
    // Adding in bulk is not held to the limit: all five items go in, and only the first 2 is taken
    // out.
    queue.EnqueueAll({1, 2, 3, 2, 4});
    queue.Remove(2);
    queue.Remove(9);
    EXPECT_THAT(queue.Clear(), ElementsAre(1, 3, 2, 4));

    for (int item = 1; item <= 5; ++item) queue.Enqueue(item);
    // Single additions do keep to it, with one item more than the limit of 2 left over.
    EXPECT_THAT(queue.Clear(), ElementsAre(3, 4, 5));
}

TEST(FQueue, HandsOutEachItemOnceUnderContention) {
    FQueue<int> queue;
    std::atomic<int> sum = 0;
    InParallel(4, [&](int) {
        for (int item = 1; item <= 1000; ++item) {
            // The zeros add nothing to the sum, so it does not matter whose zero is removed or
            // dequeued. Each thread puts in 1 to 1000, which is 500500, and every item must end up
            // either in sum or in the rest.
            queue.EnqueueAll({item, 0});
            queue.Remove(0);
            sum += queue.TryDequeue().value_or(0);
        }
    });
    const std::vector<int> rest = queue.Clear();
    EXPECT_EQ(std::accumulate(rest.begin(), rest.end(), sum.load()), 4 * 500500);
}

}  // namespace
}  // namespace Zorbe
