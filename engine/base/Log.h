#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

/// The log: one line a message, on standard error unless a sink takes it. Safe to use from any thread.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Prints a message the way the log does when no sink is set.
void Print(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Receives every message while it exists, in place of standard error. Sinks nest and all of them hear a message.
class Sink {
public:
    using Receiver = std::function<void(Level, std::string_view)>;

    explicit Sink(Receiver receiver);
    ~Sink();
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

private:
    Receiver _receiver;
};

}  // namespace Engine::Log
