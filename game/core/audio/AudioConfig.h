#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "game/core/Prelude.h"
#include "game/core/config/LookupCache.h"

namespace Game::Audio {

enum class AudioClipID { ButtonClick, WorkShopUpgrade, CoinCollect, GemCollect, UnlockEpisode, UnlockCard, EquipCard };
BOOST_DESCRIBE_ENUM(AudioClipID, ButtonClick, WorkShopUpgrade, CoinCollect, GemCollect, UnlockEpisode, UnlockCard,
                    EquipCard)

struct AudioTrack {
    /// The controller makes no source for it: whoever needs it plays the clip on their own.
    bool isStoreOnly = false;
    AudioClipID id = AudioClipID::ButtonClick;
    AudioMixerGroup audioMixerGroup;
    bool isLoop = false;
    AudioClip track;
};

/// The sounds of the interface.
struct AudioConfig {
    /// Throws `std::out_of_range` for an id without a track.
    const AudioClip& GetAudioClip(AudioClipID id) const;

    AudioMixerGroup effectsMixerGroup;
    std::vector<AudioTrack> tracks;
    LookupCache<AudioClipID> _audioTracksDict;
};

}  // namespace Game::Audio
