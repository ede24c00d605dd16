#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace Testing {

/// The running test's log. An error that the test did not claim with `TakeError` fails it when it ends.
class LogRecorder {
public:
    /// The recorder of the running test.
    static LogRecorder& Current();

    /// Claims every logged error that contains the text, and says whether there was one.
    bool TakeError(std::string_view text);
    /// How many messages of any level contain the text.
    int Count(std::string_view text) const;

    /// Forgets everything, and returns the errors that nobody claimed.
    std::vector<std::string> Finish();

private:
    void Record(Engine::Log::Level level, std::string_view message);

    mutable std::mutex _mutex;
    std::vector<std::string> _messages;
    std::vector<std::string> _errors;
    Engine::Log::Sink _sink{[this](auto level, auto message) { Record(level, message); }};
};

inline LogRecorder& TestLog() {
    return LogRecorder::Current();
}

}  // namespace Testing
