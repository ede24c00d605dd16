#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/host/SdlSubsystem.h"

struct Mix_Chunk;

namespace Engine {

class AudioSource;

/// Makes the launch's `SoundBoard` heard. It thins out a crowd of like sounds, which would only add up to distortion.
/// On a machine without a sound card it does nothing.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    /// Call after each frame, and when the application is paused.
    void Update();
    /// How many sounds can be heard right now.
    int AudibleCount() const;

private:
    static constexpr int kVoiceCount = 32;

    /// What one of the mixer's channels is playing.
    struct Voice {
        /// 0 when no source holds it.
        std::uint64_t playId = 0;
        Mix_Chunk* samples = nullptr;
        double startTime = 0;
    };

    void Start(const AudioSource& source);
    void Follow(int channel, const AudioSource* source);
    /// Null for a clip that cannot be read.
    Mix_Chunk* SamplesOf(const std::string& clipName);

    SdlSubsystem _audio{SDL_INIT_AUDIO};
    bool _isOpen = false;
    std::map<std::string, Mix_Chunk*> _samples;
    std::array<Voice, kVoiceCount> _voices;
    std::uint64_t _newestSeen = 0;
    /// Falls when many sounds play at once.
    float _gain = 1;
};

}  // namespace Engine
