/*
 * Converts a mixer group to a JSON object, and back from such an object or a bare name.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/base/json/Json.h"

namespace Engine {

JsonValue JsonForm<AudioMixerGroup>::Write(const AudioMixerGroup& group) {
    return JsonValue::Object({{"name", ToJson(group.name)}, {"volume", ToJson(group.volume)}});
}

void JsonForm<AudioMixerGroup>::Read(const JsonReader& json, AudioMixerGroup& group) {
    if (json.Value().IsString()) {
        // Replaces the whole group, so the volume returns to 1 instead of keeping what it was.
        group = {json.String()};
    } else {
        json.ReadFields({{"name", group.name}, {"volume", group.volume}});
    }
}

}  // namespace Engine
