/*
 * Compiles the bus's template once, for the header's extern declaration, and hands out the
 * instance obtained from LaunchState; a dispatch without a payload throws.
 */
#include "game/core/events/EventDispatcher.h"

#include <stdexcept>

#include "engine/scene/Application.h"

namespace Game {

template class PriorityEventDispatcher<EventName, Payload, EventTypeComparer>;

EventDispatcher& EventDispatcher::Instance() {
    return LaunchState<EventDispatcher>();
}

void EventDispatcher::Dispatch(EventName name) const {
    throw std::logic_error(fmt::format("Dispatching {} without a payload is not implemented", EnumName(name)));
}

}  // namespace Game
