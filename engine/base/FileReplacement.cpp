/*
 * Replaces a file by way of a temporary sibling in the same folder. The constructor opens the
 * sibling, `Write` fills it and `Commit` moves it over the file. `_descriptor` and `_sibling`
 * record what is still to be cleaned up, and the destructor releases just that, so an exception at
 * any step leaves no sibling behind.
 */
#include "engine/base/FileReplacement.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/NumberText.h"

namespace Engine {
namespace {

constexpr const char* kSiblingMark = ".new";

// Wraps system calls that report failure as a negative result; `errno` must still be that of the
// call.
template <class Result>
Result Checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

// A rename is an entry in the folder, so it lasts through a power cut only once the folder itself
// is synced.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = Checked(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The error is kept before `close`, which may overwrite `errno`.
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    // Some file systems have no such operation for folders.
    if (error != 0 && error != EINVAL) throw std::system_error(error, std::generic_category());
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path file) : _file(std::filesystem::absolute(std::move(file))) {
    std::filesystem::create_directories(_file.parent_path());
    // Named after the thread, so that two writers of one file never share a sibling.
    _sibling = _file.string() + kSiblingMark + std::to_string(gettid());
    // Truncating lets a sibling left under the same thread number be used again. A symbolic link
    // at that name makes the call fail.
    _descriptor = Checked(open(_sibling.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
}

FileReplacement::~FileReplacement() {
    if (_descriptor >= 0) close(_descriptor);
    if (!_sibling.empty()) unlink(_sibling.c_str());
}

void FileReplacement::RemoveLeftovers(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + kSiblingMark;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(file.parent_path(), error), end; entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        // For "save.json" this removes "save.json.new1234" but keeps "save.json.newer", as a
        // number has to follow the mark.
        if (name.starts_with(prefix) && ParseInt(name.substr(prefix.size()))) unlink(entry->path().c_str());
    }
}

void FileReplacement::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // `write` may take only part of the bytes, so the loop goes on with the rest.
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        bytes.remove_prefix(Checked(written));
    }
}

// The bytes must reach the disk before the rename, or a crash could leave the file's name on
// incomplete contents.
void FileReplacement::Commit() {
    Checked(fsync(_descriptor));
    // The member is cleared before the result is checked, so the destructor does not close the
    // descriptor twice.
    Checked(close(std::exchange(_descriptor, -1)));
    Checked(rename(_sibling.c_str(), _file.c_str()));
    // The sibling's name is gone from here on. If syncing the folder throws, the new contents are
    // already in place.
    _sibling.clear();
    SyncFolder(_file.parent_path());
}

}  // namespace Engine
