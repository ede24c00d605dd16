#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Keyframed motion and timed events, with times in seconds. It holds no objects, so any number of players can share
/// it: a track names a descendant of the player's object, or with "" the object itself.
///
/// Poses are relative to the rest pose, which is what the template built. Whatever a clip has changed goes back to rest
/// when the clip is left.
///
///     AnimationClip(0.5f).Rotation("Arm", {{0, 0}, {0.2f, 70}, {0.5f, 0}}).Event(0.2f, "Hit")
class AnimationClip {
public:
    using Setter = std::function<void(float)>;

    enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Scale, Custom };

    struct Track {
        std::string target;
        Channel channel;
        Curve curve;
        std::function<Setter(SceneObject&)> bind;
    };

    struct Switch {
        std::string target;
        float from;
        float until;
    };

    struct TimedEvent {
        float time;
        std::string name;
    };

    /// A second in which nothing happens.
    AnimationClip() : AnimationClip(1) {}
    /// Throws unless the length is above 0.
    explicit AnimationClip(float length);

    /// Added to the local position.
    AnimationClip& X(std::string target, Curve offset);
    AnimationClip& Y(std::string target, Curve offset);
    /// Degrees about z, added to the local rotation. Whole turns count.
    AnimationClip& Rotation(std::string target, Curve degrees);
    /// Multiplies the local scale.
    AnimationClip& Scale(std::string target, Curve factor);
    AnimationClip& ScaleX(std::string target, Curve factor);
    AnimationClip& ScaleY(std::string target, Curve factor);
    /// The target is active from one time until the other, and inactive for the rest of the clip.
    AnimationClip& Active(std::string target, float from, float until);

    /// Drives anything of the target's component T, through `set(T&, float)`. It rests at the curve's last value.
    template <class T, class Set>
    AnimationClip& Property(std::string target, Curve value, Set set) {
        const auto bind = [set](SceneObject& object) -> Setter {
            const Handle<T> component = object.Get<T>();
            if (!component) throw std::logic_error(object.Path() + " lacks the component that a clip animates");
            return [set, component](float now) {
                if (component) std::invoke(set, *component, now);
            };
        };
        return AddTrack({std::move(target), Channel::Custom, std::move(value), bind});
    }

    /// Raised through `ClipPlayer::OnEvent`. Events at the same time come in the order in which they were added.
    AnimationClip& Event(float time, std::string name);

    float Length() const { return _length; }
    const std::vector<Track>& Tracks() const { return _tracks; }
    const std::vector<Switch>& Switches() const { return _switches; }
    /// In order of time.
    const std::vector<TimedEvent>& Events() const { return _events; }
    /// The longest stretch of time over which the motion can be told from its two ends.
    float TraceInterval() const { return _traceInterval; }

private:
    AnimationClip& AddTrack(Track track);

    float _length;
    float _traceInterval;
    std::vector<Track> _tracks;
    std::vector<Switch> _switches;
    std::vector<TimedEvent> _events;
};

}  // namespace Engine
