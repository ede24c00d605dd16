/*
 * Makes one audio source for each track that is not store-only, and plays them by id. `OnCreate`
 * must have run before a sound is asked for, since it fills the map that `PlayAudio` and the sound
 * switch work on.
 */
#include "game/core/audio/AudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "game/core/Core.h"
#include "game/core/SceneInstance.h"

namespace Game::Audio {

AudioController* AudioController::Instance() {
    return SceneInstance<AudioController>::Get();
}

void AudioController::PlayAudio(AudioClipID id) {
    if (!audioSources.contains(id)) throw std::out_of_range("There is no source for the sound " + ToText(id));
    AudioSource& source = *audioSources.at(id);
    // A sound held by the switch is left alone, so that it goes on when sound comes back.
    if (source.IsPlaying()) source.Stop();
    // Checked only after the stop above, so a sound that is still playing ends even when no new
    // one may start.
    if (BehaviourBase::PlayerData().audioSetting.isSFXOn) source.Play();
}

void AudioController::OnCreate() {
    SceneInstance<AudioController>::Set(this);
    for (const AudioTrack& track : _audioConfig->tracks) {
        if (!track.isStoreOnly) AddSource(track);
    }
    EventDispatcher::Instance().AddListener(EventName::SET_AUDIO_SFX, this, &AudioController::OnSetAudioSfx);
}

void AudioController::AddSource(const AudioTrack& track) {
    const std::string name = ToText(track.id);
    // Checked before the child object is made, so a duplicate leaves no stray source behind.
    if (audioSources.contains(track.id)) throw std::invalid_argument("There are two tracks for the sound " + name);
    auto& source = Object().AddChild(name).Add<AudioSource>(track.track);
    source.outputGroup = track.audioMixerGroup;
    source.loop = track.isLoop;
    audioSources[track.id] = &source;
}

// Pauses rather than stops, so that each sound keeps its place until the switch is turned on
// again.
void AudioController::OnSetAudioSfx(bool isOn) {
    for (const auto& [id, source] : audioSources) {
        if (isOn) {
            source->UnPause();
        } else {
            source->Pause();
        }
    }
}

}  // namespace Game::Audio
