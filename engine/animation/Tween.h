#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

struct TweenState;

/// The object or component that a tween works on. The tween ends when it is destroyed; deactivation does not stop it.
struct TweenOwner {
    TweenOwner(const SceneObject& owner) : tracked(&owner), object(&owner) {}
    TweenOwner(const Component& owner) : tracked(&owner), object(&owner.Object()) {}

    const Tracked* tracked;
    const SceneObject* object;
};

/// Anything that can be tweened, as four channels. A single number fills them all, so it also serves as a uniform
/// scale.
struct TweenValue {
    TweenValue(float value = 0) : channels(value) {}
    TweenValue(Vec2 value) : channels(value, 0, 0) {}
    TweenValue(const Vec3& value) : channels(value, 0) {}
    TweenValue(const Color& value) : channels(value.r, value.g, value.b, value.a) {}

    Vec4 channels;
};

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

/// A handle to a change over game time, made by the functions in `Tweens.h`. The tween runs by itself, so the handle
/// may be dropped; once the tween has ended, everything on the handle does nothing. Callbacks may make and kill tweens.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    /// The default is `OutQuad`, and `Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    /// The curve takes time from 0 to 1. An empty one changes nothing.
    Tween SetEase(const Curve& curve) const;
    /// Seconds before it starts; not repeated by loops.
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `kLoopForever`. Each way of a yoyo counts as one.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// A name for `Tweens::Kill` and `Tweens::IsPlaying`. Several tweens may share one.
    Tween SetId(std::string_view id) const;
    /// Starts from this value, which is applied at once. Otherwise the value is read when the tween starts.
    Tween From(TweenValue value) const;
    /// Takes the end value as an offset from the start value.
    Tween SetRelative() const;

    /// Once, after the delay.
    Tween OnStart(Callback callback) const;
    /// After each change of the value.
    Tween OnUpdate(Callback callback) const;
    /// Once, after the last loop. The tween no longer counts as playing by then.
    Tween OnComplete(Callback callback) const;

    /// True from its making, through its delay, until it completes or is killed.
    bool IsPlaying() const;
    /// Stops it where it is, without completing it.
    void Kill() const;

private:
    friend class TweenSequence;
    friend class TweenSystem;

    Tween(std::uint32_t slot, std::uint32_t generation) : _slot(slot), _generation(generation) {}

    /// Null once the tween has ended.
    TweenState* State() const;
    template <class Change>
    Tween With(Change change) const;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Engine
