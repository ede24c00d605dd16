#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/json/JsonValue.h"
#include "services/Namespace.h"

namespace Services::Local {

/// A file with one JSON value on each line. When it would outgrow its size, its older half is dropped.
class Journal {
public:
    explicit Journal(std::filesystem::path file, std::uintmax_t maxBytes = 4 << 20);

    /// The line is in the file when this returns. After a failure, which is logged, nothing more is written.
    void Write(const JsonValue& entry);

private:
    bool DropOlderHalf();

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
    std::uintmax_t _size = 0;
    bool _hasFailed = false;
};

}  // namespace Services::Local
