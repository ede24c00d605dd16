#pragma once

#include <string>

#include "engine/base/json/JsonForm.h"

namespace Engine {

/// An output that audio sources share; its volume multiplies theirs.
struct AudioMixerGroup {
    std::string name;
    float volume = 1;

    bool operator==(const AudioMixerGroup&) const = default;
};

/// {"name": "Effects", "volume": 0.8}, or the name alone for full volume.
template <>
struct JsonForm<AudioMixerGroup> {
    static JsonValue Write(const AudioMixerGroup& group);
    static void Read(const JsonReader& json, AudioMixerGroup& group);
};

}  // namespace Engine
