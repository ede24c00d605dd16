#pragma once

#include <functional>

namespace Zorbe {

/// Ends the waits of other threads for the main thread once the application quits. The quit holds until every such
/// wait has let go, so no waiting thread still looks at the launch's state when that state is destroyed, and whatever
/// joins threads at quit after the watch has started finds them out of their waits.
class QuitWatch {
public:
    /// Makes the coming quit end the waits. Main thread only; once in a launch is enough, and further calls do nothing.
    static void Start();

    /// Yields the thread until the condition holds. Throws `ZorbeSdkException` once the application quits, since the
    /// main thread then runs nothing more that the wait could be for.
    static void WaitFor(const std::function<bool()>& condition);
};

}  // namespace Zorbe
