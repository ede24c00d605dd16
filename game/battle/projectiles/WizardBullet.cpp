#include "game/battle/projectiles/WizardBullet.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

namespace Game {

Routine WizardBullet::DealDamageCoroutine(Vec2 centre) {
    co_await Blast(centre, true);
    Despawn();
}

// A contact is heard after the step, by which time a fast shot is past what it touched and its blast would miss.
Vec2 WizardBullet::ImpactPoint(const Collider& other) const {
    const Vec2 position = Object().Position();
    const Vec2 step = _rigidbody->Velocity() * Time::kPhysicsStep;
    const Vec2 direction = Normalized(step);
    const float overshoot = glm::dot(position - other.WorldShape().centre, direction);
    return position - direction * std::clamp(overshoot, 0.0f, glm::length(step));
}

}  // namespace Game
