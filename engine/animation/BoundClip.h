#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/MotionWitness.h"

namespace Engine {

/// A clip together with the objects that it moves for one player, and their rest pose.
class BoundClip {
public:
    /// Throws when a target is missing.
    BoundClip(const AnimationClip& clip, SceneObject& root);

    const AnimationClip& Clip() const { return _clip; }
    /// True when something that it moves must see the poses between two frames.
    bool IsWitnessed() const { return !_witnesses.empty(); }

    void ShowPose(float time);
    void RestorePose();

    // The objects that it switches are set one at a time, because their hooks may do anything.
    std::size_t SwitchedCount() const { return _switched.size(); }
    void ShowSwitched(std::size_t index, float time);
    void RestoreSwitched(std::size_t index) { SetActive(_switched[index], _switched[index].restsActive); }

private:
    struct Witness {
        Handle<Component> component;
        MotionWitness* listener;
    };

    struct Moved {
        Handle<SceneObject> object;
        Pose rest;
        std::vector<const AnimationClip::Track*> tracks;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Driven {
        const Curve* curve;
        AnimationClip::Setter set;
    };

    struct Switched {
        Handle<SceneObject> object;
        bool restsActive;
        std::vector<const AnimationClip::Switch*> spans;
        std::vector<Witness> witnesses;
    };

    void BindPose(const AnimationClip::Track& track, SceneObject& target);
    void BindSwitch(const AnimationClip::Switch& span, SceneObject& target);
    static void CollectWitnesses(const SceneObject& target, std::vector<Witness>& into);
    static void Tell(const std::vector<Witness>& witnesses, void (MotionWitness::*news)());
    static void Place(const Moved& moved, const Pose& pose);
    static void SetActive(const Switched& switched, bool active);

    const AnimationClip& _clip;
    std::vector<Moved> _moved;
    std::vector<Driven> _driven;
    std::vector<Switched> _switched;
    std::vector<Witness> _witnesses;
};

}  // namespace Engine
