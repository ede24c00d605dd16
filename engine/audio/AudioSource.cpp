/*
 * Works out where a sound is from the real clock instead of counting frames. `_elapsed` is the
 * time played up to `_settledAt`, and the time since then counts only while the source is neither
 * paused nor held. `Settle` must therefore run before either flag changes during a sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/SoundBoard.h"
#include "engine/scene/Application.h"

namespace Engine {

void AudioSource::Play() {
    // Even when the checks below refuse to play, the earlier sound has ended.
    Stop();
    if (!clip || !IsEnabled() || !Object().IsActiveInHierarchy()) return;
    _elapsed = 0;
    _settledAt = Time::RealNow();
    // A sound begun during an application pause waits at 0.
    _isHeld = App().IsPaused();
    _playId = SoundBoard::Current().Add(*this);
}

void AudioSource::Stop() {
    // Clearing the id first makes repeated stops harmless, as when disabling is followed by
    // destruction.
    if (std::exchange(_playId, 0) != 0) SoundBoard::Current().Remove(*this);
    _isPaused = false;
}

void AudioSource::Pause() {
    Settle();
    _isPaused = true;
}

void AudioSource::UnPause() {
    Settle();
    _isPaused = false;
}

float AudioSource::Position() const {
    // A looping 3-second clip after 7 seconds is at 1.
    return HasSound() && clip.Length() > 0 ? static_cast<float>(std::fmod(Elapsed(), clip.Length())) : 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    Settle();
    _isHeld = isPaused;
}

bool AudioSource::HasSound() const {
    return _playId != 0 && (loop || Elapsed() < clip.Length());
}

double AudioSource::Elapsed() const {
    return _isPaused || _isHeld ? _elapsed : _elapsed + Time::RealNow() - _settledAt;
}

void AudioSource::Settle() {
    _elapsed = Elapsed();
    _settledAt = Time::RealNow();
}

}  // namespace Engine
