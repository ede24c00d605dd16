#pragma once

#include <optional>

#include "sdk/core/actions/MainThreadAction.h"
#include "sdk/core/hub/ServiceInterfaces.h"

namespace Zorbe {

/// Knows the main thread, and runs there what other threads hand over: one action in each frame of the hub.
class ThreadService : public IPioneerService {
public:
    /// Call it once, on the main thread; each further call adds a dispatcher.
    static void Init();

    /// Nothing until `Init`, or until the game first continues after a stop.
    static std::optional<int> MainThreadId();
    static FQueue<std::shared_ptr<MainThreadAction<>>>& MainThreadActions();

    void OnPreContinue() override;
};

}  // namespace Zorbe
