#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one clip at a time. Its state follows the launch's real time, so it is the same with and without an audio
/// device. It stands still while the application is paused, and stops when it is disabled.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClip sound) : clip(std::move(sound)) {}
    ~AudioSource() override { Stop(); }

    /// From the start. Does nothing without a clip, or while the component is disabled or its object inactive.
    void Play();
    void Stop();
    void Pause();
    /// Goes on from where `Pause` left it; does not start one that was not playing.
    void UnPause();

    /// False while paused, and once a clip that does not loop has run out.
    bool IsPlaying() const { return !_isPaused && HasSound(); }
    bool IsPaused() const { return _isPaused && HasSound(); }
    /// Seconds into the clip.
    float Position() const;
    /// Names the sound that is playing or paused, differently for each `Play`; 0 when there is none.
    std::uint64_t PlayId() const { return HasSound() ? _playId : 0; }

    AudioClip clip;
    AudioMixerGroup outputGroup;
    /// May be changed while it plays.
    bool loop = false;
    float volume = 1;
    bool playOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

private:
    bool HasSound() const;
    double Elapsed() const;
    /// Brings `_elapsed` up to now, before something changes whether it runs.
    void Settle();

    std::uint64_t _playId = 0;
    double _elapsed = 0;
    double _settledAt = 0;
    bool _isPaused = false;
    bool _isHeld = false;
};

}  // namespace Engine
