/*
 * Collects log messages under one mutex, so threads may log while a test reads. An error is stored
 * twice: claiming it removes it from the list that `Finish` returns, yet it still counts as a
 * message.
 */
#include "tests/support/LogRecorder.h"

#include <algorithm>
#include <utility>

namespace Testing {
namespace {

// The predicate holds only a view, so it must not outlive the text. An empty text matches every
// message.
auto Containing(std::string_view text) {
    return [text](const std::string& message) { return message.find(text) != std::string::npos; };
}

}  // namespace

LogRecorder& LogRecorder::Current() {
    static LogRecorder recorder;
    return recorder;
}

bool LogRecorder::TakeError(std::string_view text) {
    const std::scoped_lock lock(_mutex);
    return std::erase_if(_errors, Containing(text)) > 0;
}

int LogRecorder::Count(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(std::ranges::count_if(_messages, Containing(text)));
}

std::vector<std::string> LogRecorder::Finish() {
    const std::scoped_lock lock(_mutex);
    _messages.clear();
    return std::exchange(_errors, {});
}

void LogRecorder::Record(Engine::Log::Level level, std::string_view message) {
    const std::scoped_lock lock(_mutex);
    _messages.emplace_back(message);
    if (level == Engine::Log::Level::Error) _errors.emplace_back(message);
}

}  // namespace Testing
