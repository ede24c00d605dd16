#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json/JsonReader.h"

namespace Engine {

/// An asset that is missing or wrong. Its message is one line: "<file>: <place>: <reason>".
class AssetError : public std::runtime_error {
public:
    /// `place` may be empty.
    AssetError(const std::filesystem::path& file, std::string_view place, std::string_view reason);
};

/// `data/<name>.json`, `art/<name>.svg` and `sounds/<name>.wav`.
enum class AssetKind { Data, Art, Sound };

/// Finds and reads the shipped files by name. A name may have folders ("icons/coin") but cannot leave its kind's own.
class Assets {
public:
    explicit Assets(std::filesystem::path root);

    /// The folder `assets` beside the running program's `bin` folder.
    static std::filesystem::path DefaultRoot();
    /// The game's font, in the folder `fonts` beside the running program's `bin` folder.
    static std::filesystem::path FontFile();

    const std::filesystem::path& Root() const { return _root; }
    bool Exists(AssetKind kind, std::string_view name) const;
    /// The names of all assets of a kind, sorted.
    std::vector<std::string> Names(AssetKind kind) const;

    // These throw `AssetError`.

    /// Where the asset belongs, whether or not it is there.
    std::filesystem::path PathOf(AssetKind kind, std::string_view name) const;
    std::string Read(AssetKind kind, std::string_view name) const;
    /// Reads a data file strictly into an existing value; the caller includes Json.h. `context` is for the forms that
    /// resolve references, as in `JsonReadOptions`.
    template <class T>
    void LoadInto(std::string_view name, T& value, std::any context = {}) const {
        ReadData(name, std::move(context), [&](const JsonReader& json) { json.Read(value); });
    }
    template <class T>
    T Load(std::string_view name, std::any context = {}) const {
        T value{};
        LoadInto(name, value, std::move(context));
        return value;
    }
    /// The same for a file that a function reads.
    void ReadData(std::string_view name, std::any context, const std::function<void(const JsonReader&)>& read) const;

private:
    std::filesystem::path _root;
};

}  // namespace Engine
