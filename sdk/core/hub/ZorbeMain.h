#pragma once

#include "engine/scene/Component.h"
#include "sdk/Namespace.h"
#include "sdk/core/concurrent/Event.h"
#include "sdk/core/hub/ExecState.h"

namespace Zorbe {

/// The bootstrap, which starts the `IZorbeInit` services one at a time. Any thread may read how far it is.
class ZorbeMain : public Component {
public:
    /// The library's on-load entry point. Nothing starts by itself: an application opts in with `StartInit`.
    static void Init() {}
    /// Starts the bootstrap on the hub, unless it is running or has succeeded. Main thread only.
    static void StartInit();

    /// Stays `Processing` when a service fails.
    static ExecState InitState();
    static bool InitComplete() { return InitState() == ExecState::Succeed; }
    static Event<>& OnInitComplete();

private:
    static Routine InitIEnumerator();
};

}  // namespace Zorbe
