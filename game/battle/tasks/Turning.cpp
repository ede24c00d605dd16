/*
 * Eases the model toward the target with a smoothing velocity that the view keeps between calls,
 * so that successive steps form one motion.
 */
#include "game/battle/tasks/Turning.h"

#include "game/battle/entities/Entity.h"
#include "game/battle/views/EntityView.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/core/util/QuaternionUtils.h"

namespace Game::_BehaviourTree {
namespace {

constexpr float kSnapDegrees = 3;

}  // namespace

void TurnToward(EntityView& view, const IEntity& target, float deltaTime) {
    // A healer that treats itself has nowhere to turn to.
    if (&target == view.entity.get()) return;
    const Quat goal = RotationZ(SignedAngle(kUp, target.GetPosition() - view.Object().Position()));
    // Measured to the view's own target, whatever `target` is; without one it is 0, which takes
    // the snap below.
    const float degrees = view.GetTargetFacingAngle();
    if (degrees < kSnapDegrees) {
        view.Model->SetRotation(goal);
        return;
    }
    // For 90 degrees, a rotate speed of 5 and a step of 0.02 s: 1.57 / 5 / 3.6, about 0.087.
    const float time = degrees * kDegToRad / view.entity->GetAttribute()->GetRotateSpeed() / (deltaTime * 180);
    view.Model->SetRotation(
        QuaternionUtils::SmoothDamp(view.Model->Rotation(), goal, view.smoothVelocityRotation, time));
}

}  // namespace Game::_BehaviourTree
