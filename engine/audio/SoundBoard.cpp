/*
 * Lists the sources that have a sound and counts how often each clip was started. Sources add and
 * remove themselves through `Play` and `Stop`.
 */
#include "engine/audio/SoundBoard.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Application.h"

namespace Engine {

SoundBoard& SoundBoard::Current() {
    return LaunchState<SoundBoard>();
}

std::span<AudioSource* const> SoundBoard::Sources() {
    // `Stop` erases the source from this list; going backwards keeps the entries still to be
    // visited in place.
    for (std::size_t i = _sources.size(); i-- > 0;) {
        if (_sources[i]->PlayId() == 0) _sources[i]->Stop();
    }
    return _sources;
}

int SoundBoard::PlayCount(std::string_view clipName) const {
    const auto found = _playCounts.find(clipName);
    return found == _playCounts.end() ? 0 : found->second;
}

std::uint64_t SoundBoard::Add(AudioSource& source) {
    _sources.push_back(&source);
    ++_playCounts[source.clip.Name()];
    // Ids begin at 1, because 0 means no sound.
    return ++_lastId;
}

void SoundBoard::Remove(const AudioSource& source) {
    std::erase(_sources, &source);
}

}  // namespace Engine
