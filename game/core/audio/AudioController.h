#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/audio/AudioConfig.h"

namespace Engine {
class AudioSource;
}

namespace Game::Audio {

/// Plays the interface's sounds, one source for each, while the player has sound effects on. Units, bricks and shots
/// park their own sources under its object, so that a sound can outlive what made it.
class AudioController final : public Component {
public:
    static AudioController* Instance();

    /// From the start, even if it is playing. While sound is off it stops the sound if it plays, and starts none.
    /// Throws `std::out_of_range` for an id without a source.
    void PlayAudio(AudioClipID id);
    const AudioClip& GetAudioClip(AudioClipID id) const { return _audioConfig->GetAudioClip(id); }
    const Audio::AudioConfig& AudioConfig() const { return *_audioConfig; }

    // Set by the scene.
    /// The game has no music, so nothing plays it.
    AudioSource* bgmSource = nullptr;
    const Audio::AudioConfig* _audioConfig = nullptr;

protected:
    void OnCreate() override;

private:
    void AddSource(const AudioTrack& track);
    void OnSetAudioSfx(bool isOn);

    OrderedMap<AudioClipID, AudioSource*> audioSources;
};

}  // namespace Game::Audio
