#pragma once

#include "engine/animation/ParticleSystem.h"
#include "scenes/Prelude.h"

/// The field's particle effects. Each is added as a new child; all but the blast are sized for an ordinary unit. The
/// returned system is the part that takes its owner's colour.
namespace Scenes::FieldEffects {

/// Dust and a ring where a unit lands.
ParticleSystem& AddArrival(SceneObject& parent);
/// A unit or a brick flying apart.
ParticleSystem& AddBurst(SceneObject& parent);
ParticleSystem& AddHealing(SceneObject& parent);
ParticleSystem& AddRevival(SceneObject& parent);
/// Sparks at the point of a weapon.
ParticleSystem& AddSparks(SceneObject& parent);
/// One unit across.
ParticleSystem& AddBlast(SceneObject& parent);

}  // namespace Scenes::FieldEffects
