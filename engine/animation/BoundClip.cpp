/*
 * Ties a clip's target names to objects under one root, records how they rest, and writes the
 * clip's poses to them. Tracks for the same object share one entry, and each pose is built afresh
 * from the rest pose, so nothing adds up from frame to frame. The entries point into the clip's
 * own tracks and switches: the clip must outlive this object and must not gain any more of them
 * once bound. Switched objects are set singly by index, apart from the pose.
 */
#include "engine/animation/BoundClip.h"

namespace Engine {
namespace {

using Channel = AnimationClip::Channel;

SceneObject& FindTarget(SceneObject& root, const std::string& name) {
    SceneObject* target = name.empty() ? &root : root.FindDescendant(name);
    if (!target) throw std::logic_error("A clip animates \"" + name + "\", which is not under " + root.Path());
    return *target;
}

// Gives null when the object has no entry yet. The pointer holds only until the vector next grows.
template <class Entry>
Entry* EntryOf(std::vector<Entry>& entries, const SceneObject& object) {
    const auto found = std::ranges::find(entries, &object, [](const Entry& entry) { return entry.object.Get(); });
    return found == entries.end() ? nullptr : &*found;
}

void Apply(Channel channel, float value, Pose& pose) {
    switch (channel) {
        case Channel::X: pose.position.x += value; break;
        case Channel::Y: pose.position.y += value; break;
        case Channel::Rotation: pose.rotation *= RotationZ(value); break;
        case Channel::ScaleX: pose.scale.x *= value; break;
        case Channel::ScaleY: pose.scale.y *= value; break;
        case Channel::Scale: pose.scale *= value; break;
        case Channel::Custom: break;
    }
}

}  // namespace

BoundClip::BoundClip(const AnimationClip& clip, SceneObject& root) : _clip(clip) {
    for (const auto& track : clip.Tracks()) {
        SceneObject& target = FindTarget(root, track.target);
        if (track.channel == Channel::Custom) {
            _driven.push_back({&track.curve, track.bind(target)});
        } else {
            BindPose(track, target);
        }
    }
    for (const auto& span : clip.Switches()) BindSwitch(span, FindTarget(root, span.target));
}

void BoundClip::ShowPose(float time) {
    for (const Moved& moved : _moved) {
        Pose pose = moved.rest;
        for (const auto* track : moved.tracks) Apply(track->channel, track->curve.Evaluate(time), pose);
        Place(moved, pose);
    }
    for (const Driven& driven : _driven) {
        driven.set(driven.curve->Evaluate(time));
    }
    // Told last, so that a witness finds the whole pose in place, custom properties included.
    Tell(_witnesses, &MotionWitness::NotePose);
}

void BoundClip::RestorePose() {
    for (const Moved& moved : _moved) Place(moved, moved.rest);
    for (const Driven& driven : _driven) {
        // No rest value is recorded for a custom property, so the curve's last key stands in for
        // it.
        driven.set(driven.curve->Keys().back().value);
    }
}

void BoundClip::ShowSwitched(std::size_t index, float time) {
    const auto covers = [&](const AnimationClip::Switch* span) {
        // A span includes its start but not its end: from 0.1 until 0.3 is inactive at 0.3. One
        // that reaches the clip's end is the exception, so in a clip of 0.5 s a span until 0.5
        // stays active while the last pose is held.
        return time >= span->from && (time < span->until || span->until >= _clip.Length());
    };
    SetActive(_switched[index], std::ranges::any_of(_switched[index].spans, covers));
}

void BoundClip::BindPose(const AnimationClip::Track& track, SceneObject& target) {
    Moved* moved = EntryOf(_moved, target);
    if (!moved) {
        // The rest pose is whatever the object has at this moment, so bind before any clip has
        // moved it.
        moved = &_moved.emplace_back(Moved{&target, target.LocalPose()});
        CollectWitnesses(target, _witnesses);
    }
    moved->tracks.push_back(&track);
    // `Place` writes just the parts flagged here. An object with only a rotation track keeps the
    // position and scale that other code gives it.
    const bool moves = track.channel == Channel::X || track.channel == Channel::Y;
    (moves ? moved->moves : track.channel == Channel::Rotation ? moved->turns : moved->scales) = true;
}

void BoundClip::BindSwitch(const AnimationClip::Switch& span, SceneObject& target) {
    Switched* switched = EntryOf(_switched, target);
    if (!switched) {
        switched = &_switched.emplace_back(Switched{&target, target.IsActive()});
        CollectWitnesses(target, switched->witnesses);
    }
    switched->spans.push_back(&span);
}

void BoundClip::CollectWitnesses(const SceneObject& target, std::vector<Witness>& into) {
    for (MotionWitness* listener : target.GetAllInChildren<MotionWitness>(true)) {
        // Targets may lie one beneath the other, and a listener below both would otherwise be told
        // twice. `WantsMotion` is asked here alone, so a later change of its answer goes
        // unnoticed.
        if (listener->WantsMotion() && std::ranges::find(into, listener, &Witness::listener) == into.end()) {
            into.push_back({dynamic_cast<Component*>(listener), listener});
        }
    }
}

void BoundClip::Tell(const std::vector<Witness>& witnesses, void (MotionWitness::*news)()) {
    for (const Witness& witness : witnesses) {
        // The handle shows whether the component still exists; the plain `listener` pointer may be
        // used only after that check.
        const Component* component = witness.component.Get();
        if (component && component->IsRunning()) (witness.listener->*news)();
    }
}

void BoundClip::Place(const Moved& moved, const Pose& pose) {
    SceneObject* object = moved.object.Get();
    if (!object) return;
    if (moved.moves) object->SetLocalPosition(pose.position);
    if (moved.turns) object->SetLocalRotation(pose.rotation);
    if (moved.scales) object->SetLocalScale(pose.scale);
}

void BoundClip::SetActive(const Switched& switched, bool active) {
    SceneObject* object = switched.object.Get();
    if (!object || object->IsActive() == active) return;
    // `Tell` passes over components that are not running, so this news must go out before the
    // object is deactivated, and `NotePose` after it is activated.
    if (!active) Tell(switched.witnesses, &MotionWitness::FinishMotion);
    object->SetActive(active);
    if (active) Tell(switched.witnesses, &MotionWitness::NotePose);
}

}  // namespace Engine
