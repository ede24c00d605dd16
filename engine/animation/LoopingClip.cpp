/*
 * Binds one clip, as number 0, and plays that number again whenever it ends; a speed change
 * reaches the base's rate only under the clip's own name.
 */
#include "engine/animation/LoopingClip.h"

#include "engine/base/Log.h"

namespace Engine {

LoopingClip::LoopingClip(std::string name, std::shared_ptr<const AnimationClip> clip)
    : _name(std::move(name)), _clip(std::move(clip)) {}

LoopingClip::LoopingClip(std::string name, AnimationClip clip)
    : LoopingClip(std::move(name), std::make_shared<const AnimationClip>(std::move(clip))) {}

void LoopingClip::SetSpeed(std::string_view clipName, float speed) {
    if (clipName != _name) return Log::Error("{} has no clip {}", Object().Path(), clipName);
    _speed = speed;
    SetRate(speed);
}

}  // namespace Engine
