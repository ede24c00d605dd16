/*
 * Checks that an EventDataBinder writes the payload of a named event into a named member of a
 * component. Display offers a writable field, a read-only property and a property with a setter,
 * and Bind points a new binder at one of them. Raise then sends a payload through the dispatcher,
 * and the tests read the display or the log.
 */
#include "game/core/events/EventDataBinder.h"
#include "game/core/events/EventDispatcher.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Game;

class Display : public Component, public Bindable {
public:
    std::vector<Member> Members() const override {
        return {Member::Field("_level", &Display::_level), Member::Property("Level", &Display::Level),
                Member::Property("Caption", &Display::Caption, &Display::SetCaption)};
    }

    int Level() const { return _level; }
    const std::string& Caption() const { return _caption; }
    // It appends, so the caption shows how often and in which order the binder wrote.
    void SetCaption(std::string_view caption) { _caption += caption; }

private:
    int _level = 0;
    std::string _caption;
};

class EventDataBinderTest : public EngineTest {
protected:
    EventDataBinder& Bind(std::string event, std::string field) {
        auto& binder = Spawn<EventDataBinder>();
        // It was enabled without any settings.
        TestLog().TakeError("Either event type");
        // The settings are read when the binder is enabled, so it is switched off while they
        // change and on again afterwards.
        binder.SetEnabled(false);
        binder.eventName = std::move(event);
        binder.component = &_display;
        binder.field = std::move(field);
        binder.SetEnabled(true);
        return binder;
    }
    static void Raise(const Payload& payload) { EventDispatcher::Instance().Dispatch(EventName::START_LEVEL, payload); }

    Display& _display = Spawn<Display>();
};

TEST_F(EventDataBinderTest, CopiesThePayloadWhileItIsEnabledAndItsTargetExists) {
    Bind("START_LEVEL", "_level");
    EventDataBinder& caption = Bind("START_LEVEL", "Caption");
    // The binder is already listening here, so the format is looked up when an event comes. The 8
    // is missing from the caption since the binder was off, while the other binder still copied
    // it.
    caption.format = true;
    caption.formatter.emplace("Stage {0};");
    Raise(7);
    caption.SetEnabled(false);
    Raise(8);
    caption.SetEnabled(true);
    Raise(9);
    EXPECT_EQ(_display.Level(), 9);
    EXPECT_EQ(_display.Caption(), "Stage 7;Stage 9;");

    const Member level(_display, "Level", false);
    EXPECT_EQ(std::any_cast<int>(level.GetValue(_display)), 9);
    EXPECT_EQ(level.ToString(), "[Member: kind = PROPERTY, type = int]");

    // A bool does not fit the int field, so the write throws. Once the display is gone the same
    // payload does no harm, as there is no target to write to.
    EXPECT_THROW(Raise(true), std::invalid_argument);
    _display.Object().Destroy();
    RunFrames(1);
    EXPECT_NO_THROW(Raise(true));
}

TEST_F(EventDataBinderTest, LogsAMistakeInItsSettingsAndDoesNotListen) {
    constexpr const char* kInvalid = "Either event type, component or target field is not valid";
    const std::array<const char*, 3> cases[] = {
        {"start_level", "_level", kInvalid},
        {"NONE", "_level", kInvalid},
        {"START_LEVEL", "", kInvalid},
        {"START_LEVEL", "_stage", "Cannot find member: Cannot find field or property named \"_stage\" of type "},
        {"START_LEVEL", "Level", "Display is not writable"},
    };
    for (const auto& [event, field, error] : cases) {
        Bind(event, field);
        EXPECT_TRUE(TestLog().TakeError(error)) << error;
    }
    // The first two rows name a writable field, so a level of 0 shows that these binders never
    // subscribed.
    Raise(7);
    EXPECT_EQ(_display.Level(), 0);
}

}  // namespace
}  // namespace Testing
