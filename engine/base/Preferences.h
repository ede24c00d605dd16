#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json/JsonValue.h"

namespace Engine {

/// Integers, floats and strings by key, kept in `prefs.json` of the data folder. Changes stay in memory until `Save`,
/// which keeps the copy before it as `prefs.json.bak`. Main thread only.
class Preferences {
public:
    /// Loads the file. One that cannot be read is set aside with a logged error, and the last good copy is used.
    explicit Preferences(const std::filesystem::path& dataFolder);

    /// Whether the file could not be read, so that the values are the last good copy's, or there are none.
    bool WasUnreadable() const { return _wasUnreadable; }

    bool Has(std::string_view key) const;
    /// Whether the key is present and holds a string.
    bool HasString(std::string_view key) const;
    /// The getters give the fallback when the key is missing or holds something else.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

    /// For a value that its reader cannot make sense of. Keeps it, byte for byte, in `<key>.unreadable*` and puts the
    /// last good copy's value in its place; the key is removed when that has none, or has the same bad one. So a
    /// reader repeats "read, else `SetAside`" until the value reads or the key is gone.
    void SetAside(std::string_view key);

    /// Writes the file if anything has changed. A failure logs an error, keeps the old file and gives false.
    bool Save();

private:
    struct Unreadable {
        std::filesystem::path file;
        /// Nothing when the file itself is what could not be read.
        std::optional<std::string> contents;
    };

    std::optional<JsonValue> Load(const std::filesystem::path& file);
    void Set(std::string_view key, JsonValue value);
    bool SetUnreadableAside();

    std::filesystem::path _file;
    std::filesystem::path _backupFile;
    JsonValue _values;
    /// What the file holds, while that is fit to become the backup.
    std::optional<JsonValue> _goodCopy;
    /// What has yet to be set aside; until it is, nothing is written over it.
    std::vector<Unreadable> _unreadable;
    bool _changed = false;
    bool _wasUnreadable = false;
};

}  // namespace Engine
