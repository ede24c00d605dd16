#include "engine/host/AudioDevice.h"

#include <SDL_mixer.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBoard.h"
#include "engine/base/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
/// Long enough to stop a sound without a click, and to let the device catch up with one that has run out.
constexpr int kFadeOutMilliseconds = 50;

constexpr int kVoicesPerClip = 4;
/// Starts of one clip that are closer than this sound like a single, louder one.
constexpr double kRepeatSeconds = 0.045;
/// Up to this many sounds play at full volume.
constexpr float kUncrowdedVoices = 3;
/// The share of the way to the wanted gain that one update goes.
constexpr float kGainEasing = 0.3f;

int MixerVolume(const AudioSource& source, float gain) {
    return static_cast<int>(Clamp01(source.volume * source.outputGroup.volume) * gain * MIX_MAX_VOLUME);
}

}  // namespace

AudioDevice::AudioDevice() {
    _isOpen = _audio.IsStarted() && Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0;
    if (_isOpen) {
        Mix_AllocateChannels(kVoiceCount);
    } else {
        Log::Info("Playing without sound: {}", SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    if (!_isOpen) return;
    for (const auto& [name, samples] : _samples) Mix_FreeChunk(samples);
    Mix_CloseAudio();
}

void AudioDevice::Update() {
    if (!_isOpen) return;
    const auto sources = SoundBoard::Current().Sources();
    const float crowd = std::max(static_cast<float>(AudibleCount()), kUncrowdedVoices);
    _gain = Lerp(_gain, std::sqrt(kUncrowdedVoices / crowd), kGainEasing);

    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (_voices[channel].playId == 0) continue;
        const auto holder = std::ranges::find(sources, _voices[channel].playId, &AudioSource::PlayId);
        Follow(channel, holder == sources.end() ? nullptr : *holder);
    }
    if (App().IsPaused()) return;

    // A short sound has one chance of a voice; a loop takes over when its clip's voice comes free.
    for (const AudioSource* source : sources) {
        if (source->IsPlaying() && (source->loop || source->PlayId() > _newestSeen)) Start(*source);
        _newestSeen = std::max(_newestSeen, source->PlayId());
    }
}

int AudioDevice::AudibleCount() const {
    int count = 0;
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        if (_voices[channel].playId != 0 && !Mix_Paused(channel)) ++count;
    }
    return count;
}

void AudioDevice::Start(const AudioSource& source) {
    Mix_Chunk* samples = SamplesOf(source.clip.Name());
    if (!samples) return;

    int alike = 0;
    int freeChannel = -1;
    for (int channel = 0; channel < kVoiceCount; ++channel) {
        const Voice& voice = _voices[channel];
        if (voice.playId == 0) {
            if (freeChannel < 0 && !Mix_Playing(channel)) freeChannel = channel;
        } else if (voice.samples == samples) {
            if (source.loop || ++alike == kVoicesPerClip || Time::RealNow() - voice.startTime < kRepeatSeconds) return;
        }
    }
    if (freeChannel < 0) return;
    Mix_Volume(freeChannel, MixerVolume(source, _gain));
    Mix_PlayChannel(freeChannel, samples, source.loop ? -1 : 0);
    _voices[freeChannel] = {source.PlayId(), samples, Time::RealNow()};
}

void AudioDevice::Follow(int channel, const AudioSource* source) {
    if (!source || !Mix_Playing(channel)) {
        Mix_Paused(channel) ? Mix_HaltChannel(channel) : Mix_FadeOutChannel(channel, kFadeOutMilliseconds);
        _voices[channel] = {};
    } else if (source->IsPaused() || App().IsPaused()) {
        Mix_Pause(channel);
    } else {
        Mix_Volume(channel, MixerVolume(*source, _gain));
        if (Mix_Paused(channel)) Mix_Resume(channel);
    }
}

Mix_Chunk* AudioDevice::SamplesOf(const std::string& clipName) {
    const auto [entry, isNew] = _samples.try_emplace(clipName);
    if (isNew) {
        const auto file = App().GetAssets().PathOf(AssetKind::Sound, clipName);
        entry->second = Mix_LoadWAV(file.c_str());
        if (!entry->second) Log::Error("{}: {}", file.string(), SDL_GetError());
    }
    return entry->second;
}

}  // namespace Engine
