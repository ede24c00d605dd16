#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The one safe way to replace a file. The new contents go to a sibling, which takes the file's name only once it is
/// whole and on the disk. Every failure throws `std::system_error`; without a `Commit` the old file stays as it was.
class FileReplacement {
public:
    explicit FileReplacement(std::filesystem::path file);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    /// Deletes the siblings that killed processes have left. Only while nobody is replacing the file; never throws.
    static void RemoveLeftovers(const std::filesystem::path& file);

    void Write(std::string_view bytes);
    void Commit();

private:
    std::filesystem::path _file;
    std::filesystem::path _sibling;
    int _descriptor = -1;
};

}  // namespace Engine
