/*
 * Holds the preferences as one JSON object in memory and persists it to a main file with a backup.
 * Construction takes the values from the main file, or from the backup when that gives none. The
 * setters only alter memory and mark a change, which `Save` writes out. `Load` and `SetAside`
 * queue bad content in `_unreadable`, `SetUnreadableAside` drains that queue, and `Save` writes
 * nothing while an item is left in it.
 */
#include "engine/base/Preferences.h"

#include <algorithm>

#include "engine/base/FileReplacement.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace Engine {
namespace {

/// Throws `JsonError` unless the file can be read and holds an object.
JsonValue ReadValues(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) throw JsonError("", "it cannot be opened");
    JsonValue values = JsonValue::Parse(*text);
    if (!values.IsObject()) throw JsonError("", "it is not an object");
    return values;
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& dataFolder)
    : _file(dataFolder / "prefs.json"), _backupFile(dataFolder / "prefs.json.bak") {
    FileReplacement::RemoveLeftovers(_file);
    FileReplacement::RemoveLeftovers(_backupFile);
    _goodCopy = Load(_file);
    // A file that is missing beside its backup was set aside by a launch that never got to save.
    const auto values = _goodCopy ? _goodCopy : Load(_backupFile);
    _values = values.value_or(JsonValue::Object());
    // Values that came from the backup count as a change, so the next `Save` recreates the main
    // file even if no setter ran.
    _changed = values && !_goodCopy;
    SetUnreadableAside();
}

std::optional<JsonValue> Preferences::Load(const std::filesystem::path& file) {
    // A missing file is no error: nothing is queued and `_wasUnreadable` stays as it is.
    if (!Files::Exists(file)) return std::nullopt;
    try {
        return ReadValues(file);
    } catch (const JsonError& error) {
        Log::Error("{} is unreadable and is set aside: {}", file.string(), error.what());
        _unreadable.push_back({file, std::nullopt});
        _wasUnreadable = true;
        return std::nullopt;
    }
}

bool Preferences::Has(std::string_view key) const {
    return _values.Find(key) != nullptr;
}

bool Preferences::HasString(std::string_view key) const {
    const JsonValue* value = _values.Find(key);
    return value && value->IsString();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const JsonValue* value = _values.Find(key);
    // A number that is no int, such as 2.5 or one out of range, also gives the fallback.
    return value && value->IsNumber() ? ParseInt(value->NumberText()).value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const JsonValue* value = _values.Find(key);
    return value && value->IsNumber() ? ParseFloat(value->NumberText()).value_or(fallback) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return HasString(key) ? _values.At(key).AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Preferences::Set(std::string_view key, JsonValue value) {
    // Setting an equal value leaves `_changed` alone, so `Save` has nothing to write.
    if (const JsonValue* present = _values.Find(key); present && *present == value) return;
    _values.Set(key, std::move(value));
    _changed = true;
}

void Preferences::Remove(std::string_view key) {
    if (_values.Remove(key)) _changed = true;
}

void Preferences::SetAside(std::string_view key) {
    const JsonValue* value = _values.Find(key);
    if (!value) return;

    std::string fileName(key);
    // The key becomes a file name, so "a/b" turns into "a_b" rather than a path into a subfolder.
    std::ranges::replace(fileName, '/', '_');
    _unreadable.push_back({_file.parent_path() / fileName, value->IsString() ? value->AsString() : value->Text()});
    // This copy may hold the bad value too. Without it, `Save` leaves the backup as it is.
    _goodCopy.reset();

    // `value` points into `_values`, so the copy has to be made before the key is removed.
    const JsonValue bad = *value;
    Remove(key);
    if (const auto backup = Load(_backupFile)) {
        const JsonValue* earlier = backup->Find(key);
        // An equal backup value is not restored; otherwise a reader that repeats its attempt would
        // never finish.
        if (earlier && *earlier != bad) Set(key, *earlier);
    }
    SetUnreadableAside();
}

bool Preferences::SetUnreadableAside() {
    // Items that were dealt with leave the queue, and failed ones stay for the next call. A file
    // that no longer exists counts as done.
    std::erase_if(_unreadable, [](const Unreadable& item) {
        if (item.contents) return Files::SetAsideContents(item.file, *item.contents);
        return !Files::Exists(item.file) || Files::SetAside(item.file);
    });
    return _unreadable.empty();
}

bool Preferences::Save() {
    if (!_changed) return true;
    if (!SetUnreadableAside()) return false;
    // The backup receives what the main file held before this save, so this comes before
    // `_goodCopy` is updated.
    if (_goodCopy) Files::Replace(_backupFile, _goodCopy->Text());
    if (!Files::Replace(_file, _values.Text())) return false;
    // Reached only once the main file is replaced; after a failure `_changed` stays set and a
    // later `Save` tries again.
    _goodCopy = _values;
    _changed = false;
    return true;
}

}  // namespace Engine
