#pragma once

#include <optional>

#include "engine/animation/ClipPlayer.h"

namespace Engine {

struct AnimatorState {
    /// Also the name of the trigger that enters it.
    std::string name;
    AnimationClip clip;
    bool loops = false;
    /// The state that follows a clip that does not loop; without one the last pose is held.
    std::string next;
    /// Float parameters that multiply the state's speed. Each is 1 until it is set.
    std::vector<std::string> speedParameters;
};

/// Build them once for each kind of object and share them. The first is the state in which an animator begins.
using AnimatorStates = std::shared_ptr<const std::vector<AnimatorState>>;

/// Plays one of several named states at a time. Deactivation takes it back to its first state, and clears its
/// parameters and overall speed, so that an object comes out of a pool as new.
class Animator final : public ClipPlayer {
public:
    /// Throws when there is no state, or a `next` names none.
    explicit Animator(AnimatorStates states);
    /// With states of its own.
    explicit Animator(std::vector<AnimatorState> states);

    /// Enters the state of that name at once, from its beginning even if it is playing. An unknown name logs an error.
    void SetTrigger(std::string_view name);
    const std::string& CurrentState() const { return State().name; }
    /// Seconds at speed 1.
    float CurrentStateLength() const { return State().clip.Length(); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    /// Multiplies the speed of every state.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

private:
    struct Parameter {
        std::string name;
        std::optional<float> value;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnClipEnd() override;

    const AnimatorState& State() const { return (*_states)[CurrentClip()]; }
    void RefreshRate();

    AnimatorStates _states;
    std::vector<Parameter> _parameters;
    float _speed = 1;
};

}  // namespace Engine
