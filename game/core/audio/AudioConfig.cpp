/*
 * Finds the clip of a sound by its id, and gives a reference to the track's own clip, not a copy.
 */
#include "game/core/audio/AudioConfig.h"

#include "engine/base/Text.h"

namespace Game::Audio {

const AudioClip& AudioConfig::GetAudioClip(AudioClipID id) const {
    const AudioTrack* found = _audioTracksDict.Find(tracks, &AudioTrack::id, id);
    if (!found) throw std::out_of_range("There is no track for the sound " + ToText(id));
    return found->track;
}

}  // namespace Game::Audio
