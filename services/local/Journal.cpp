/*
 * Appends JSON lines to a file while counting its bytes, and cuts away the oldest lines when the
 * next one would not fit.
 */
#include "services/local/Journal.h"

#include "engine/base/Files.h"

namespace Services::Local {

Journal::Journal(std::filesystem::path file, std::uintmax_t maxBytes) : _file(std::move(file)), _maxBytes(maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (!error) _size = size;
}

void Journal::Write(const JsonValue& entry) {
    if (_hasFailed) return;
    const std::string line = entry.Text() + '\n';
    const bool hasRoom = _size + line.size() <= _maxBytes || DropOlderHalf();
    _hasFailed = !hasRoom || !Files::Append(_file, line);
    _size += line.size();
}

bool Journal::DropOlderHalf() {
    std::string text = Files::Read(_file).value_or("");
    // The search starts half the limit before the end, and the cut falls after a line end, so no
    // partial line stays. Without one, everything is erased.
    const std::size_t lineEnd = text.find('\n', text.size() - std::min<std::size_t>(text.size(), _maxBytes / 2));
    text.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
    _size = text.size();
    return Files::Replace(_file, text);
}

}  // namespace Services::Local
