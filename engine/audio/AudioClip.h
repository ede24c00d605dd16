#pragma once

#include <string>
#include <string_view>

#include "engine/base/json/JsonForm.h"

namespace Engine {

/// A sound of `assets/sounds`, or none. It holds no samples: the audio device reads those when it first plays it.
class AudioClip {
public:
    AudioClip() = default;
    /// By its file name without the extension. Throws `AssetError` when it is missing or is no WAV file.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }

private:
    std::string _name;
    float _length = 0;
};

/// Its name; null or "" for none.
template <>
struct JsonForm<AudioClip> {
    static JsonValue Write(const AudioClip& clip);
    static void Read(const JsonReader& json, AudioClip& clip);
};

}  // namespace Engine
