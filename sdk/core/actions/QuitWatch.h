#pragma once

#include <cstdint>
#include <functional>

namespace Zorbe {

/// Ends the waits of other threads for the main thread once the application begins to quit, before any component or
/// service hears of the quit. The quit holds until every visit that began before it has ended, so whatever joins
/// threads at quit finds them out of their waits, and no thread that the watch let in still reads the launch's state
/// when that state is destroyed.
class QuitWatch {
public:
    /// Makes the coming quit of this launch end the waits, those that began before this call included. Main thread
    /// only; once in a launch is enough, and further calls do nothing.
    static void Start();

    /// What a wait's condition reads.
    enum class Reading {
        /// The launch's state: read only while the visit may read it.
        Launch,
        /// Only what the waiting object records of itself, which any thread may read at any time.
        OwnRecord
    };

    /// A call's stay in the launch: while it exists, the quit of the launch in which it began holds. A visit that
    /// begins once that quit has begun is not counted, so threads that call again and again cannot keep the hold from
    /// ending; it may read nothing of the launch, unless it is on the thread that runs the quit.
    class Visit {
    public:
        Visit();
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

        /// Whether the watch started in the visit's launch. Only then can a main thread be known, and only then does
        /// the quit end the visit's waits.
        bool IsWatched() const;
        /// Whether this thread may read the launch's state: until its quit begins, and after that on the thread that
        /// runs the quit for as long as the launch exists.
        bool MayRead() const;
        /// Throws `ZorbeSdkException` unless this thread may read the launch's state.
        void CheckMayRead() const;

        /// Yields the thread until the condition holds, and returns at once when it already does, quit or not. Once
        /// the quit has begun a condition that does not hold ends the wait with `ZorbeSdkException`, since the main
        /// thread then runs nothing more that the wait could be for. A condition that reads the launch is not looked
        /// at while this thread may not read it.
        void WaitFor(const std::function<bool()>& condition, Reading reading) const;

    private:
        bool HasQuit() const;

        std::uint64_t _launch;
        bool _isCounted = false;
    };

    /// A wait of its own for a condition that reads the launch's state.
    static void WaitFor(const std::function<bool()>& condition);
};

}  // namespace Zorbe
