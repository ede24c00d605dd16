/*
 * Reads, writes and sets aside whole files, reporting failure through return values. The writing
 * functions run inside `Attempt`, where a thrown `std::system_error` ends as a log line and false.
 * Both ways of setting a file aside get their target from `AsideName`, which uses `Exists` and
 * `Read` to avoid overwriting different contents.
 */
#include "engine/base/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "engine/base/FileReplacement.h"
#include "engine/base/Log.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

/// Runs an operation on the file, turning its failure into a logged error.
template <class Operation>
bool Attempt(std::string_view what, const fs::path& file, Operation operation) {
    // Errors of `std::filesystem` are caught too, since they derive from `std::system_error`.
    try {
        operation();
        return true;
    } catch (const std::system_error& error) {
        Log::Error("Cannot {} {}: {}", what, file.string(), error.code().message());
        return false;
    }
}

/// The first name that is free, or that already holds these very bytes.
fs::path AsideName(const fs::path& file, const std::optional<std::string_view>& contents) {
    for (int number = 1;; ++number) {
        const fs::path name = file.string() + ".unreadable" + (number > 1 ? '.' + std::to_string(number) : "");
        // Reusing a name with equal bytes keeps repeated failures on one file from piling up
        // copies. Without contents to compare, only a free name will do.
        if (!Exists(name) || (contents && Read(name) == contents)) return name;
    }
}

}  // namespace

bool Exists(const fs::path& file) {
    std::error_code ignored;
    // The link itself is examined, so a dangling one counts as existing. A path that cannot be
    // examined counts as absent.
    return fs::exists(fs::symlink_status(file, ignored));
}

std::optional<std::string> Read(const fs::path& file) {
    std::FILE* stream = std::fopen(file.c_str(), "rbe");
    if (!stream) return std::nullopt;
    std::string contents;
    char buffer[16384];
    while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, stream)) contents.append(buffer, size);
    // `fread` returns 0 both at the end and on an error, so only this check tells a whole file
    // from a broken read. An empty file gives an empty string.
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) return std::nullopt;
    return contents;
}

bool Replace(const fs::path& file, std::string_view contents) {
    return Attempt("write", file, [&] {
        // If a later step throws, unwinding destroys this object and so removes its sibling.
        FileReplacement replacement(file);
        replacement.Write(contents);
        replacement.Commit();
    });
}

bool Append(const fs::path& file, std::string_view contents) {
    return Attempt("write", file, [&] {
        // Making the path absolute gives a bare file name a parent folder.
        fs::create_directories(fs::absolute(file).parent_path());
        std::FILE* stream = std::fopen(file.c_str(), "abe");
        if (!stream) throw std::system_error(errno, std::generic_category());
        // `fwrite` returns 0 for an item of no size, so empty contents would look like a failure.
        const bool written = contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1;
        // `fclose` comes first in the condition: it must run even after a failed write, and it
        // flushes buffered bytes, which can fail as well.
        if (std::fclose(stream) != 0 || !written) throw std::system_error(errno, std::generic_category());
    });
}

bool SetAside(const fs::path& file) {
    // When the chosen name already holds the same bytes, the rename replaces that copy.
    return Attempt("set aside", file, [&] { fs::rename(file, AsideName(file, Read(file))); });
}

bool SetAsideContents(const fs::path& file, std::string_view contents) {
    const fs::path name = AsideName(file, contents);
    // `AsideName` returns an existing name only if its bytes are equal, so there is nothing left
    // to write then.
    return Exists(name) || Replace(name, contents);
}

fs::path DefaultDataFolder() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return fs::path(value ? value : "");
    };
    const fs::path dataHome = variable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls back to HOME.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / "crownmarch";
}

}  // namespace Engine::Files
