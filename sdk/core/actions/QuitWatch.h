#pragma once

#include <functional>

namespace Zorbe {

/// Ends the waits of other threads for the main thread once the application begins to quit, before any component or
/// service hears of the quit. The quit holds until every such wait has let go, so whatever joins threads at quit finds
/// them out of their waits, and no waiting thread still looks at the launch's state when that state is destroyed.
class QuitWatch {
public:
    /// Makes the coming quit of this launch end the waits, those that began before this call included. Main thread
    /// only; once in a launch is enough, and further calls do nothing.
    static void Start();

    /// Yields the thread until the condition holds. Throws `ZorbeSdkException` once the application has begun to quit,
    /// since the main thread then runs nothing more that the wait could be for; a wait that begins after that throws
    /// without looking at the condition.
    static void WaitFor(const std::function<bool()>& condition);
};

}  // namespace Zorbe
