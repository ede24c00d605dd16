#pragma once

#include <filesystem>

namespace Engine {

/// Claims a folder for this copy of the program while the object lives; the system frees it after a crash. It creates
/// the folder when it is missing and puts nothing in it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether another copy had claimed the folder first. One that cannot be created or locked at all is not in use.
    bool IsInUseElsewhere() const { return _inUseElsewhere; }

private:
    int _descriptor = -1;
    bool _inUseElsewhere = false;
};

}  // namespace Engine
