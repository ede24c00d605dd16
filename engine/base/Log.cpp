#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

// The log belongs to the process rather than to a launch: it must work before the first and after the last.
std::mutex sinkMutex;
std::vector<const Sink::Receiver*> sinks;

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(sinkMutex);
    if (sinks.empty()) Print(level, message);
    for (const auto* receiver : sinks) (*receiver)(level, message);
}

void Print(Level level, std::string_view message) {
    constexpr std::string_view kNames[] = {"info", "warning", "error"};
    std::fputs(fmt::format("{}: {}\n", kNames[static_cast<int>(level)], message).c_str(), stderr);
}

Sink::Sink(Receiver receiver) : _receiver(std::move(receiver)) {
    const std::scoped_lock lock(sinkMutex);
    sinks.push_back(&_receiver);
}

Sink::~Sink() {
    const std::scoped_lock lock(sinkMutex);
    std::erase(sinks, &_receiver);
}

}  // namespace Engine::Log
