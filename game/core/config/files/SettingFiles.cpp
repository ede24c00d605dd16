// The interface's sounds, and the settings of the release.

#include "game/core/GameAssets.h"
#include "game/core/config/files/DataChecks.h"
#include "game/core/config/files/DataFiles.h"

namespace Game::DataFiles {
namespace {

using Audio::AudioClipID;
using Audio::AudioTrack;

AudioTrack ReadTrack(const JsonReader& json) {
    AudioTrack track;
    json.ReadFields({{"isStoreOnly", track.isStoreOnly},
                     {"id", track.id},
                     {"audioMixerGroup", track.audioMixerGroup},
                     {"isLoop", track.isLoop},
                     {"track", track.track}});
    // The mixer group and the two flags may be left out and keep the defaults of AudioTrack.
    RequireKeys(json, {"id", "track"});
    // Only these two clips may carry isStoreOnly; with that flag on any other id, the file is
    // refused.
    const bool isPlayedByEffect = track.id == AudioClipID::CoinCollect || track.id == AudioClipID::GemCollect;
    Check(json, isPlayedByEffect || !track.isStoreOnly, ToText(track.id) + " needs a source of its own");
    return track;
}

}  // namespace

void ReadAudio(const JsonReader& json, GameAssets& assets) {
    Audio::AudioConfig& audio = assets.audioConfig;
    json.ReadFields({{"effectsMixerGroup", audio.effectsMixerGroup},
                     {"tracks", UniqueListOf(audio.tracks, ReadTrack, &AudioTrack::id)}});
    // UniqueListOf has already refused a second track for an id, so passing this loop means
    // exactly one track for each. A new value of AudioClipID needs a track in the file, or loading
    // fails.
    for (const AudioClipID id : EnumValues<AudioClipID>()) {
        Check(json, std::ranges::count(audio.tracks, id, &AudioTrack::id) > 0, ToText(id) + " has no track");
    }
}

void ReadSettings(const JsonReader& json, GameAssets& assets) {
    GameSettings& settings = assets.settings;
    json.ReadFields({{"storePageUrl", settings.storePageUrl}, {"cheatPassword", settings.cheatPassword}});
    // storePageUrl has no such check and may be left out.
    Check(json, !settings.cheatPassword.empty(), "cheatPassword must not be empty");
}

}  // namespace Game::DataFiles
