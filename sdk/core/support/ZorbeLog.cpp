/*
 * Writes each message to the engine's log first and then calls the listeners, whose event is kept
 * per launch.
 */
#include "sdk/core/support/ZorbeLog.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"

namespace Zorbe {

Event<std::string_view, ZorbeLog::eLogType>& ZorbeLog::OnLog() {
    return Engine::LaunchState<Event<std::string_view, eLogType>>();
}

void ZorbeLog::Write(std::string_view msg, eLogType type) {
    using Engine::Log::Level;
    // Indexed by the value of eLogType, so both must keep the same order.
    constexpr Level kLevels[] = {Level::Info, Level::Warning, Level::Error};

    if (!_isDebug) return;
    Engine::Log::Write(kLevels[static_cast<int>(type)], fmt::format("==ZorbeLog=={}", msg));
    OnLog()(msg, type);
}

}  // namespace Zorbe
