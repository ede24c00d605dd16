#pragma once

#include "engine/animation/ClipPlayer.h"

namespace Engine {

/// Plays one named clip over and over while its object is active, as for a blade that never stops spinning.
class LoopingClip final : public ClipPlayer {
public:
    LoopingClip(std::string name, std::shared_ptr<const AnimationClip> clip);
    /// With a clip of its own.
    LoopingClip(std::string name, AnimationClip clip);

    float Speed() const { return _speed; }
    /// 0 holds it still. A name other than the clip's logs an error.
    void SetSpeed(std::string_view clipName, float speed);

private:
    void OnCreate() override { Bind(*_clip); }
    void OnClipEnd() override { Play(0); }

    std::string _name;
    std::shared_ptr<const AnimationClip> _clip;
    float _speed = 1;
};

}  // namespace Engine
