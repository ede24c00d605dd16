#pragma once

#include "engine/animation/Animator.h"
#include "game/core/config/UnitData.h"
#include "scenes/Prelude.h"

/// The units' animations. They move these parts of a unit, by name:
///
///     Badge                  what stays upright: the shadow and the health number
///     Figure                 all that turns
///         Torso              body and gear
///         Hand               the weapon's pivot
///             Weapon, Load   the weapon, and what it is about to shoot
namespace Scenes::UnitClips {

inline constexpr const char* kAttackBegin = "AttackBegin";
inline constexpr const char* kAttackActive = "AttackActive";
inline constexpr const char* kAttackActiveEnd = "AttackActiveEnd";
inline constexpr const char* kAttackEnd = "AttackEnd";
inline constexpr const char* kSpawnEnd = "SpawnEnd";
inline constexpr const char* kDeathEnd = "DeathEnd";

/// How far a spear or a dagger is thrust, in world units.
inline constexpr float kThrust = 0.28f;

/// A state for each `StateEnum`. The attack takes one second at speed 1.
AnimatorStates StatesFor(const UnitData& unit);
/// A whole turn of `Weapon` a second.
std::shared_ptr<const AnimationClip> Spin();

}  // namespace Scenes::UnitClips
