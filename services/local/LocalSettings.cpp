/*
 * Turns the JSON settings file into a LocalSettings, starting from the struct's own defaults. Load
 * decides what happens when that is not possible: a missing file is normal and silent, while a
 * JSON error is logged.
 */
#include "services/local/LocalSettings.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/json/Json.h"

namespace Services::Local {
namespace {

LocalSettings Parse(const std::string& text) {
    LocalSettings settings;
    // The server deals in texts, so 15 and "15" are the same value.
    const auto readRemoteValues = [&](const JsonReader& values) {
        for (const JsonReader& member : values.Members()) {
            const JsonValue& value = member.Value();
            // A string gives its content and any other value its JSON text, so true is stored as
            // the text "true".
            settings.remoteConfig[std::string(member.Key())] = value.IsString() ? value.AsString() : value.Text();
        }
    };
    JsonReader(JsonValue::Parse(text), {.strict = true})
        .ReadFields({{"remoteConfig", readRemoteValues},
                     {"offline", settings.offline},
                     {"analyticsStarts", settings.analyticsStarts},
                     {"storeStarts", settings.storeStarts},
                     {"storeDelay", settings.storeDelay},
                     {"adFill", settings.adFill},
                     {"adDisplayFails", settings.adDisplayFails},
                     {"reviewFails", settings.reviewFails}});
    return settings;
}

}  // namespace

LocalSettings LocalSettings::Load(const std::filesystem::path& file) {
    if (!Files::Exists(file)) return {};
    try {
        // A read that yields nothing goes to the parser as empty text, and is not treated like a
        // missing file.
        return Parse(Files::Read(file).value_or(""));
    } catch (const JsonError& error) {
        Log::Warning("{} is malformed, so its defaults are used: {}", file.string(), error.what());
        // Parse fills an object of its own, so one bad field also discards the good ones read
        // before it.
        return {};
    }
}

}  // namespace Services::Local
