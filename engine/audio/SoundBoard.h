#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AudioSource;

/// What the launch is playing and has played. The audio device follows it, and tests read it.
class SoundBoard {
public:
    static SoundBoard& Current();

    /// The sources that are playing or paused, in the order in which they began.
    std::span<AudioSource* const> Sources();
    /// How often the clip of that name has been started.
    int PlayCount(std::string_view clipName) const;

private:
    friend class AudioSource;

    /// Returns the id of the new sound.
    std::uint64_t Add(AudioSource& source);
    void Remove(const AudioSource& source);

    std::vector<AudioSource*> _sources;
    std::map<std::string, int, std::less<>> _playCounts;
    std::uint64_t _lastId = 0;
};

}  // namespace Engine
