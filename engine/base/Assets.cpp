/*
 * Turns an asset's kind and name into a path below the root, and lists or reads what is there.
 * Names are checked before a path is built from them. Failures to find, read or parse a file come
 * out as `AssetError` with the file's path.
 */
#include "engine/base/Assets.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Shelf {
    std::string_view folder;
    std::string_view extension;
};

// Indexed by the enum's value, so the rows must keep the order of `AssetKind`.
Shelf ShelfOf(AssetKind kind) {
    constexpr Shelf kShelves[] = {{"data", ".json"}, {"art", ".svg"}, {"sounds", ".wav"}};
    return kShelves[static_cast<int>(kind)];
}

// Refuses an empty name, one that ends in a slash, and any "..", even in "a/../b", which would
// stay inside. An absolute path would replace the root when joined to it, and a null character
// would end the path early in system calls.
bool IsValidName(std::string_view name) {
    const fs::path path(name);
    return path.has_filename() && path.is_relative() && name.find('\0') == std::string_view::npos &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

// Drops the program's name and then its folder: /opt/game/bin/run gives /opt/game. If the link
// cannot be read the result is empty, and paths built on it are relative to the working directory.
fs::path InstallFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
}

}  // namespace

AssetError::AssetError(const fs::path& file, std::string_view place, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}{}{}", file.string(), place, place.empty() ? "" : ": ", reason)) {}

Assets::Assets(fs::path root) : _root(std::move(root)) {}

fs::path Assets::DefaultRoot() {
    return InstallFolder() / "assets";
}

fs::path Assets::FontFile() {
    return InstallFolder() / "fonts/Mplus1-Black.otf";
}

bool Assets::Exists(AssetKind kind, std::string_view name) const {
    // Checked first, because `PathOf` throws for a bad name and this should just answer false.
    return IsValidName(name) && Files::Exists(PathOf(kind, name));
}

std::vector<std::string> Assets::Names(AssetKind kind) const {
    const auto [folder, extension] = ShelfOf(kind);
    std::vector<std::string> names;
    std::error_code ignored;
    // With the error code, a folder that is missing gives no entries instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(_root / folder, ignored)) {
        if (entry.path().extension() != extension) continue;
        // "art/icons/coin.svg" becomes "icons/coin", the form that `PathOf` takes.
        names.push_back(entry.path().lexically_relative(_root / folder).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    return names;
}

fs::path Assets::PathOf(AssetKind kind, std::string_view name) const {
    const auto [folder, extension] = ShelfOf(kind);
    if (!IsValidName(name)) throw AssetError(_root / folder, "", fmt::format("\"{}\" is not an asset name", name));
    // The extension is appended as text, so a dot in the name survives: "v1.2" gives "v1.2.json".
    return _root / folder / fmt::format("{}{}", name, extension);
}

std::string Assets::Read(AssetKind kind, std::string_view name) const {
    const fs::path file = PathOf(kind, name);
    auto contents = Files::Read(file);
    if (!contents) throw AssetError(file, "", Files::Exists(file) ? "the file cannot be read" : "the file is missing");
    return std::move(*contents);
}

void Assets::ReadData(std::string_view name, std::any context,
                      const std::function<void(const JsonReader&)>& read) const {
    try {
        const JsonValue document = JsonValue::Parse(Read(AssetKind::Data, name));
        const JsonReadOptions options{.strict = true, .context = std::move(context)};
        const JsonReader json(document, options);
        if (json.IsNull()) json.Fail("the file holds no data");
        // Runs inside the `try`, so that a `JsonError` from the caller's function also gets the
        // file's path. An `AssetError` from `Read` passes through as it is.
        read(json);
    } catch (const JsonError& error) {
        throw AssetError(PathOf(AssetKind::Data, name), error.Place(), error.Reason());
    }
}

}  // namespace Engine
