/*
 * Builds the keyframed clips that a unit's animator plays, and packs them into the states that
 * `StatesFor` returns. The clips address parts by name, so a part renamed where units are put
 * together has to be renamed here too. An attack is made in two layers: `AttackMotion` picks the
 * movement for the weapon, and `Attack` adds the events that drive the weapon's logic. Both use
 * the same few moments, which keeps the visible strike and its effect together. `Spin` stands
 * apart from the states, for weapons that turn all the time.
 */
#include "scenes/battle/units/UnitClips.h"

#include "engine/scene/Application.h"
#include "game/battle/views/EntityView.h"
#include "game/battle/weapons/WeaponView.h"

namespace Scenes::UnitClips {
namespace {

// The moments of an attack.
constexpr float kWoundUp = 0.34f;
// From here to `kHeld` the struck pose is held, and `Attack` opens and closes the active phase at
// the same two times. Moving either one shifts the pose and the events together.
constexpr float kStrike = 0.44f;
constexpr float kHeld = 0.56f;
constexpr float kRecovered = 0.9f;

/// From rest to the wound-up value, quickly to the struck one, and back to rest.
Curve Stroke(float woundUp, float struck, float rest = 0) {
    // Tracks of scale have to pass a `rest` of 1, because the default of 0 would shrink the part
    // to nothing at both ends of the attack.
    return {{0, rest}, {kWoundUp, woundUp}, {kStrike, struck}, {kHeld, struck}, {kRecovered, rest}};
}

/// A kick backward at the moment of a shot.
Curve Recoil(float distance) {
    return {{kStrike, 0}, {kStrike + 0.05f, -distance}, {kRecovered, 0}};
}

AnimationClip Appear() {
    // Overshoots to 1.28, dips to 0.92 and settles at 1 just as the clip ends and `kSpawnEnd`
    // fires. Figure and badge hang from different parents, so each needs the curve.
    const Curve pop{{0, 0}, {0.04f, 0}, {0.22f, 1.28f}, {0.34f, 0.92f}, {0.45f, 1}};
    return AnimationClip(0.45f)
        .Scale("Figure", pop)
        .Scale("Badge", pop)
        .Rotation("Torso", {{0, -70}, {0.3f, 0}})
        .Event(0.45f, kSpawnEnd);
}

AnimationClip Breathe() {
    return AnimationClip(1.4f)
        .Scale("Torso", {{0, 1}, {0.7f, 1.06f}, {1.4f, 1}})
        .Y("Hand", {{0, 0}, {0.7f, 0.02f}, {1.4f, 0}});
}

AnimationClip Waddle(float seconds) {
    // Leans one way at a quarter of the cycle and the other way at three quarters, with the tops
    // of the two hops at the same times. A cycle of 0.8 s leans at 0.2 s and 0.6 s and stands
    // straight at 0.4 s.
    const auto sway = [=](float amount) -> Curve {
        return {{0, 0}, {seconds * 0.25f, amount}, {seconds * 0.75f, -amount}, {seconds, 0}};
    };
    const Curve hops{{0, 1}, {seconds * 0.25f, 1.09f}, {seconds * 0.5f, 1}, {seconds * 0.75f, 1.09f}, {seconds, 1}};
    return AnimationClip(seconds).Rotation("Torso", sway(13)).Scale("Torso", hops).Y("Hand", sway(0.045f));
}

AnimationClip Vanish() {
    const Curve shrink{{0, 1}, {0.08f, 1.2f}, {0.2f, 0}};
    return AnimationClip(0.2f).Scale("Figure", shrink).Scale("Badge", shrink).Event(0.2f, kDeathEnd);
}

AnimationClip AttackMotion(const UnitData& unit) {
    AnimationClip clip(1);
    switch (unit.weaponType) {
        case WeaponType::SPEAR:
            return clip.Y("Weapon", Stroke(-0.14f, kThrust))
                .Rotation("Hand", Stroke(4, 17))
                .Rotation("Torso", Stroke(-24, 16))
                .Y("Figure", Stroke(-0.04f, 0.06f));
        case WeaponType::AXE:
        case WeaponType::STICK:
            // The hand's travel grows with the body: a radius of 0.25 draws it back by 0.05 and
            // throws it forward by 0.225. `Edge` is the collider that the axe's builder leaves
            // switched off.
            return clip.Rotation("Hand", Stroke(-75, 62))
                .Y("Hand", Stroke(-0.2f * unit.Radius, 0.9f * unit.Radius))
                .Rotation("Torso", Stroke(-32, 36))
                .Y("Figure", Stroke(-0.04f, 0.06f))
                .Active("Edge", kWoundUp, kHeld);
        case WeaponType::BLADE:
        // Just the torso moves here, since the weapon itself is turned by the clip from `Spin`.
        case WeaponType::HAMMER: return clip.Scale("Torso", Stroke(0.9f, 1.12f, 1)).Rotation("Torso", Stroke(-20, 25));
        case WeaponType::BOW:
        case WeaponType::BIGBOW:
            return clip.Y("Load", {{0, 0}, {kStrike - 0.03f, -0.13f}, {kStrike, 0}})
                .ScaleX("Weapon", {{0, 1}, {kStrike - 0.03f, 0.84f}, {kStrike + 0.03f, 1.12f}, {0.65f, 1}})
                .Y("Figure", Recoil(0.07f));
        case WeaponType::WIZARD:
            return clip.Rotation("Hand", Stroke(-30, 26))
                .Y("Hand", Stroke(-0.06f, 0.12f))
                .Rotation("Torso", Stroke(-16, 14));
        case WeaponType::HEALTH: return clip.Scale("Hand", Stroke(0.92f, 1.25f, 1)).Y("Hand", Stroke(-0.05f, 0.14f));
        case WeaponType::TURRET: return clip.Y("Weapon", Recoil(0.12f)).Scale("Torso", Stroke(0.94f, 1.1f, 1));
        case WeaponType::ORANGER:
            // The scale passes through zero to -1, which flips the arm over its pivot, so a load
            // that lay behind the unit ends up in front of it.
            return clip.ScaleY("Hand", {{0, 1}, {0.39f, 1.12f}, {kStrike, -0.85f}, {kHeld, -1}, {0.98f, 1}})
                .Y("Figure", Recoil(0.09f));
    }
    return clip;
}

AnimationClip Attack(const UnitData& unit) {
    return AttackMotion(unit)
        .Event(0, kAttackBegin)
        .Event(kStrike, kAttackActive)
        .Event(kHeld, kAttackActiveEnd)
        .Event(1, kAttackEnd);
}

struct SharedSpin {
    // The last key is a whole turn from the first, so the loop closes without a jump.
    std::shared_ptr<const AnimationClip> clip =
        std::make_shared<AnimationClip>(AnimationClip(1).Rotation("Weapon", {{0, 0}, {1, 360}}));
};

}  // namespace

// A unit without speed gets the breathing clip for its walk, which also avoids a division by zero.
// Otherwise a speed of 1 gives steps of 0.5 s, while a speed of 2 would give 0.25 s and is held at
// 0.28 s.
AnimatorStates StatesFor(const UnitData& unit) {
    const std::string general(EntityView::GENERAL_SPEED_MULTIPLIER);
    const std::string attackSpeed(WeaponView::ATTACK_SPEED_MULTIPLIER);
    // Quick units take quick steps.
    const AnimationClip walk = unit.MoveSpeed > 0 ? Waddle(std::clamp(0.5f / unit.MoveSpeed, 0.28f, 0.9f)) : Breathe();
    return std::make_shared<std::vector<AnimatorState>>(std::vector<AnimatorState>{
        {"Spawn", Appear(), false, "Idle", {general}},
        {"Idle", Breathe(), true, "", {general}},
        {"Move", walk, true, "", {general}},
        {"Attack", Attack(unit), false, "", {general, attackSpeed}},
        {"Dead", Vanish(), false, "", {general}},
    });
}

std::shared_ptr<const AnimationClip> Spin() {
    return LaunchState<SharedSpin>().clip;
}

}  // namespace Scenes::UnitClips
