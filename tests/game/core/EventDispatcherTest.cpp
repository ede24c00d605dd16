/*
 * Checks in which order the EventDispatcher calls its listeners, and what happens when they are
 * added, removed or destroyed during a dispatch. Listen makes writers named a, b, c and so on,
 * which append their letter to one shared text, and Raise returns that text and clears it. The
 * expected strings are thus the exact sequence of calls. The last test covers PriorityList, the
 * ordered list, on its own.
 */
#include <gmock/gmock.h>

#include "game/core/events/EventDispatcher.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Game;

constexpr EventName kEvent = EventName::START_LEVEL;

/// Writes its letter down when it is called, and then does what it was told.
struct Writer : Tracked {
    Writer(char name, std::string& into) : letter(name), text(into) {}

    void Write() {
        // The letter is written before the extra action, so whatever the action raises or throws
        // comes after it in the text.
        text += letter;
        if (then) then();
    }
    void WriteTwice() { text += {letter, letter}; }

    char letter;
    std::string& text;
    std::function<void()> then;
};

class EventDispatcherTest : public EngineTest {
protected:
    static EventDispatcher& Bus() { return EventDispatcher::Instance(); }

    Writer& Listen(int priority = 0) {
        // The letter comes from the number of slots in use so far: the first writer is a, the
        // fourth is d even if the third was destroyed, since its slot stays.
        auto& writer = _writers.emplace_back(std::make_unique<Writer>(static_cast<char>('a' + _writers.size()), _text));
        Bus().AddListener(kEvent, writer.get(), &Writer::Write, priority);
        return *writer;
    }
    std::string Raise() {
        Bus().Dispatch(kEvent, kNoPayload);
        return std::exchange(_text, {});
    }

    // The dispatcher holds plain pointers to the writers. Each one is allocated on its own, so its
    // address stays the same when the vector grows, even while a writer is being called.
    std::vector<std::unique_ptr<Writer>> _writers;
    std::string _text;
};

TEST_F(EventDispatcherTest, OrdersByPriorityWithTheNewestFirstExceptAtTheHighEnd) {
    // Lower priorities run earlier. A newcomer goes to the front if it is not above the first
    // entry, else to the end if it is not below the last, else before the first entry that is not
    // below it. For {0, 1, 3, 1}, a, b and c line up as they come, and d with its 1 goes before b,
    // which gives adbc.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{0, 0, 0}, "cba"},     {{3, 0, 1}, "bca"},     {{0, 1, 1}, "abc"},
        {{1, 1, 0, 1}, "cbad"}, {{0, 1, 3, 1}, "adbc"}, {{0, 1, 2, 3, 2, 1, 0, 3}, "gafbecdh"},
    };
    for (const auto& [priorities, order] : cases) {
        Bus().RemoveAllListeners();
        _writers.clear();
        for (const int priority : priorities) Listen(priority);
        EXPECT_EQ(Raise(), order);
    }
}

TEST_F(EventDispatcherTest, AHandlerIsItsObjectAndItsFunction) {
    Writer& a = Listen(0);
    Listen(1);
    // The same object and function on the same event is refused with a log entry, even with
    // another priority. Another function or another event makes a separate listener, so the text
    // is a, b and the double a.
    Bus().AddListener(kEvent, &a, &Writer::Write, 2);
    Bus().AddListener(kEvent, &a, &Writer::WriteTwice, 3);
    Bus().AddListener(EventName::REPLAY, &a, &Writer::Write);
    EXPECT_EQ(Raise(), "abaa");
    EXPECT_EQ(TestLog().Count("PriorityEventDispatcher::AddListener : (START_LEVEL, "), 1);

    Bus().RemoveListener(kEvent, &a, &Writer::Write);
    Bus().RemoveListener(EventName::NONE, &a, &Writer::Write);
    EXPECT_EQ(Raise(), "baa");
}

TEST_F(EventDispatcherTest, AnOwnerCanLeaveAllItsEventsAtOnceEvenWhileOneIsRunning) {
    Writer& a = Listen(0);
    Listen(1);
    Bus().AddListener(kEvent, &a, &Writer::WriteTwice, 2);
    Bus().AddListener(EventName::REPLAY, &a, &Writer::Write);
    a.then = [&] { Bus().RemoveListenersOf(&a); };
    // The running dispatch finishes with the listeners it started with, so WriteTwice is still
    // called after a has left. The later b alone shows that REPLAY was left too, as its letter
    // would be in the same text.
    EXPECT_EQ(Raise(), "abaa");
    Bus().Dispatch(EventName::REPLAY, 1);
    EXPECT_EQ(Raise(), "b");
}

TEST_F(EventDispatcherTest, ChangesCountFromTheNextDispatchButTheDestroyedAreNeverCalled) {
    Writer& a = Listen(0);
    Writer& b = Listen(1);
    Listen(2);
    a.then = [&] {
        Bus().RemoveListener(kEvent, &b, &Writer::Write);
        _writers[2].reset();
        Listen(3);
    };
    // The removed b is still called in this round and the new d is not, but the destroyed c is
    // skipped at once.
    EXPECT_EQ(Raise(), "ab");
    // Without this the action would run again and add one more writer.
    a.then = nullptr;
    EXPECT_EQ(Raise(), "ad");
}

TEST_F(EventDispatcherTest, RunsNestedEventsFirstAndLetsExceptionsThrough) {
    Writer& a = Listen(0);
    Writer& b = Listen(1);
    Bus().AddListener(EventName::REPLAY, &b, &Writer::WriteTwice);
    a.then = [&] {
        Bus().Dispatch(EventName::REPLAY, 1);
        _text += '.';
    };
    // The nested event runs to its end inside a, so bb comes before the dot, and b gets the outer
    // event last.
    EXPECT_EQ(Raise(), "abb.b");

    a.then = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(Raise(), std::runtime_error);
    // Raise threw before it could clear the text, so it is emptied here. The lone a shows that b
    // was not called after the exception.
    EXPECT_EQ(std::exchange(_text, {}), "a");

    Bus().SetPaused(true);
    // The action of a would still throw, so the empty text also means that a paused dispatcher
    // calls no listener.
    EXPECT_EQ(Raise(), "");
}

TEST_F(EventDispatcherTest, HandsOverTypedPayloadsAsTheyWereSent) {
    struct Reader : Tracked {
        void OnLevel(int value) { levels.push_back(value), ++sent; }
        void OnLevelAgain(int value) { levels.push_back(value); }
        void OnSpawn(const SpawnUnitStruct& value) { spawn = value; }
        void OnProduct(const std::string& value) { product = value; }

        int sent = 7;
        std::vector<int> levels;
        SpawnUnitStruct spawn;
        std::string product;
    } reader;
    Bus().AddListener(kEvent, &reader, &Reader::OnLevel);
    Bus().AddListener(kEvent, &reader, &Reader::OnLevelAgain, 1);
    Bus().AddListener(EventName::SPAWN_ALLY, &reader, &Reader::OnSpawn);
    Bus().AddListener(EventName::HIDE_NONCONSUMABLE_IAP, &reader, &Reader::OnProduct);

    // OnLevel raises sent to 8 before OnLevelAgain runs. Both must still get 7, so the payload has
    // to carry the value from the time of the call.
    Bus().Dispatch(kEvent, reader.sent);
    Bus().Dispatch(EventName::SPAWN_ALLY, SpawnUnitStruct{EntityUnitType::A2_Bow, {1, 2, 3}});
    Bus().Dispatch(EventName::HIDE_NONCONSUMABLE_IAP, std::string("epic_pack"));
    EXPECT_EQ(reader.levels, (std::vector{7, 7}));
    EXPECT_EQ(reader.spawn.position, Vec3(1, 2, 3));
    EXPECT_EQ(reader.product, "epic_pack");

    using testing::ThrowsMessage;
    EXPECT_THAT([] { Bus().Dispatch(kEvent, 1.5f); },
                ThrowsMessage<std::invalid_argument>("Expected a payload of type int but got float"));
    EXPECT_THAT([] { Bus().Dispatch(kEvent, kNoPayload); },
                ThrowsMessage<std::invalid_argument>("Expected a payload of type int but got none"));
}

TEST_F(EventDispatcherTest, TheListAndTheBusKeepTheirLesserOperations) {
    struct Item {
        int CompareTo(const Item& other) const { return rank - other.rank; }
        bool operator==(const Item& other) const { return name == other.name; }
        std::string ToString() const { return {name}; }
        int rank;
        char name;
    };
    PriorityList<Item> list;
    for (const Item& item : {Item{2, 'a'}, {0, 'b'}, {2, 'c'}, {1, 'd'}, {1, 'e'}}) list.Add(item);
    const PriorityList<Item> copy = list.Copy();
    EXPECT_EQ(list.ToString(), "bedac");

    const auto isRankOne = [](const Item& item) { return item.rank == 1; };
    EXPECT_EQ(list.Find(isRankOne)->name, 'e');
    EXPECT_EQ(list.FindLast(isRankOne)->name, 'd');
    EXPECT_EQ(list.Find([](const Item& item) { return item.rank > 5; }), nullptr);
    // Remove goes by equality, which looks at the name alone, so rank 9 still finds the a of rank
    // 2. Order goes by CompareTo, which looks at the rank alone.
    EXPECT_TRUE(list.Remove({9, 'a'}));
    EXPECT_FALSE(list.Remove({9, 'a'}));
    list.RemoveAt(0);
    // After a and b are gone, three items are left, and index 3 is just past the end.
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);
    EXPECT_EQ(list.ToString(), "edc");
    EXPECT_EQ(copy.ToString(), "bedac");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);

    using Listener = EventDispatcher::Listener;
    Writer writer('w', _text);
    EXPECT_EQ((Listener{2, {&writer, &Writer::Write}}).ToString(), "[Listener: Priority=2]");
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_THROW(Bus().Dispatch(kEvent), std::logic_error);
#pragma GCC diagnostic pop
}

}  // namespace
}  // namespace Testing
