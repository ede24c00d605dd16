#pragma once

#include <string_view>

#include "sdk/core/concurrent/Event.h"

// Library code logs as ZORBE_DEBUG_ONLY(ZorbeLog::Log(...)). Without ZORBE_DEBUG the call is dropped together with its
// arguments.
#ifdef ZORBE_DEBUG
#define ZORBE_DEBUG_ONLY(...) (__VA_ARGS__)
#else
#define ZORBE_DEBUG_ONLY(...) static_cast<void>(0)
#endif

namespace Zorbe {

/// The library's log: the engine's, with a prefix, and a hook for whoever wants to show it. Any thread may use it.
class ZorbeLog {
public:
    enum class eLogType { Log, Warning, Error };

    static void Log(std::string_view msg) { Write(msg, eLogType::Log); }
    static void LogWarning(std::string_view msg) { Write(msg, eLogType::Warning); }
    static void LogError(std::string_view msg) { Write(msg, eLogType::Error); }

    /// Hears each message without the prefix, on the thread that logged it.
    static Event<std::string_view, eLogType>& OnLog();

private:
    static constexpr bool _isDebug = true;

    static void Write(std::string_view msg, eLogType type);
};

}  // namespace Zorbe
