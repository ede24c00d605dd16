#pragma once

#include "game/core/events/EventName.h"
#include "game/core/events/Payload.h"
#include "game/core/events/PriorityEventDispatcher.h"

namespace Game {

struct EventTypeComparer {
    bool Equals(EventName x, EventName y) const { return x == y; }
    int GetHashCode(EventName name) const { return static_cast<int>(name); }
};

extern template class PriorityEventDispatcher<EventName, Payload, EventTypeComparer>;

/// The game's bus, which lasts the whole launch. EventName.h lists each event's payload.
///
///     EventDispatcher().AddListener(EventName::LEVEL_END, this, &Hud::OnLevelEnd, 2);  // void OnLevelEnd(bool won)
///     EventDispatcher().Dispatch(EventName::LEVEL_END, true);
///     EventDispatcher().Dispatch(EventName::MAIN_MENU, kNoPayload);
class EventDispatcher : public PriorityEventDispatcher<EventName, Payload, EventTypeComparer> {
public:
    static EventDispatcher& Instance();

    using PriorityEventDispatcher::Dispatch;
    /// Not implemented, and throws: a sender always says what goes with its event.
    [[noreturn, deprecated("Pass kNoPayload")]] void Dispatch(EventName name) const;
};

}  // namespace Game
