/*
 * Plays and stops sounds through handles that may be empty, and manages the parent objects of the
 * sources so that a sound can outlast its maker.
 */
#include "game/battle/effects/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "game/core/BehaviourBase.h"
#include "game/core/audio/AudioController.h"
#include "game/core/save/PlayerData.h"

namespace Game::Sounds {
namespace {

constexpr float kRetireSeconds = 4;

// Null if the source is gone or has no parent; callers then do nothing.
SceneObject* RootOf(const Handle<AudioSource>& source) {
    return source ? source->Object().Parent() : nullptr;
}

}  // namespace

void Play(const Handle<AudioSource>& source) {
    if (source && BehaviourBase::PlayerData().audioSetting.isSFXOn) source->Play();
}

void Stop(const Handle<AudioSource>& source) {
    if (source) source->Stop();
}

void FollowSwitch(const Handle<AudioSource>& source, bool isOn) {
    if (source) isOn ? source->UnPause() : source->Pause();
}

void Park(SceneObject& object) {
    // Without a controller the object stays where it is.
    if (const auto* controller = Audio::AudioController::Instance()) object.SetParent(&controller->Object());
}

void ParkRootOf(const Handle<AudioSource>& source) {
    if (SceneObject* root = RootOf(source)) Park(*root);
}

void RetireRootOf(const Handle<AudioSource>& source) {
    // The delay lets a sound that has just begun play on before its source goes.
    if (SceneObject* root = RootOf(source)) root->Destroy(kRetireSeconds);
}

}  // namespace Game::Sounds
