/*
 * Enabling turns the configured names into an event and a member, then subscribes. A dispatch
 * writes the payload, raw or as formatted text, through that member. Disabling unsubscribes, and
 * the next enabling resolves the names again.
 */
#include "game/core/events/EventDataBinder.h"

#include "engine/base/Text.h"
#include "game/core/events/EventDispatcher.h"

namespace Game {

std::string EventDataBinder::StringFilter::Filter(const Payload& data) const {
    return FormatText(format, data);
}

void EventDataBinder::OnEvent(Game::EventName /*key*/, const Payload& data) {
    if (!member || !component) return;
    auto& target = dynamic_cast<Bindable&>(*component);
    if (format && formatter) {
        // The filter yields a std::string, so the member must hold one too: SetValue throws on a
        // type mismatch, and the dispatcher then skips the remaining listeners.
        member->SetValue(target, formatter->Filter(data));
    } else {
        member->SetValue(target, data);
    }
}

void EventDataBinder::OnEnable() {
    EventName = ParseEnum<Game::EventName>(eventName).value_or(Game::EventName::NONE);
    if (EventName == Game::EventName::NONE || !component || field.empty()) {
        Log::Error("Either event type, component or target field is not valid");
        return;
    }
    try {
        // Looked up before subscribing: if this throws, member stays empty and no listener is
        // added.
        member.emplace(*component, field, true);
        EventDispatcher::Instance().AddListener(EventName, this, &EventDataBinder::OnEvent);
    } catch (const std::invalid_argument& error) {
        // The binder's place in the scene stands in for a stack trace: it is what a designer needs to mend it.
        Log::Error("Cannot find member: {} {}", error.what(), Object().Path());
    }
}

void EventDataBinder::OnDisable() {
    EventDispatcher::Instance().RemoveListener(EventName, this, &EventDataBinder::OnEvent);
}

}  // namespace Game
