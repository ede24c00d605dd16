#pragma once

#include "engine/base/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class AudioSource;
class SceneObject;
}  // namespace Engine

/// What units, bricks and shots do with their sounds. Each function does nothing for a source that is missing.
namespace Game::Sounds {

/// Plays it if the player has sound effects on.
void Play(const Handle<AudioSource>& source);
void Stop(const Handle<AudioSource>& source);
/// Pauses or resumes it, as the player turns sound effects off or on.
void FollowSwitch(const Handle<AudioSource>& source, bool isOn);

/// Moves the object under the audio controller, where its sounds go on when their maker has gone.
void Park(SceneObject& object);
/// Parks the source's parent.
void ParkRootOf(const Handle<AudioSource>& source);
/// Destroys the source's parent once its sounds have had time to end.
void RetireRootOf(const Handle<AudioSource>& source);

}  // namespace Game::Sounds
