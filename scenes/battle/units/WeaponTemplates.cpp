/*
 * Puts the weapon that fits a unit's `weaponType` on its hand, along with the colliders, muzzle
 * points, loads and sparks it needs. The picture and the cutting edges hang under `Reach` and are
 * stretched with it, while loads and arrow points hang from the hand and keep their size. Melee
 * weapons also record how far they reach as built. `Weapon`, `Load` and `Edge` are the names by
 * which the unit's clips find these parts, so they have to match.
 */
#include "scenes/battle/units/WeaponTemplates.h"

#include "engine/animation/LoopingClip.h"
#include "engine/base/EnumNames.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/projectiles/SpearBullet.h"
#include "game/battle/weapons/AxeWeapon.h"
#include "game/battle/weapons/BladeWeapon.h"
#include "game/battle/weapons/BowWeapon.h"
#include "game/battle/weapons/HammerWeapon.h"
#include "game/battle/weapons/HealthWeapon.h"
#include "game/battle/weapons/OrnagerWeapon.h"
#include "game/battle/weapons/SpearWeapon.h"
#include "game/battle/weapons/TurretWeapon.h"
#include "game/battle/weapons/WizardWeapon.h"
#include "scenes/battle/FieldEffects.h"
#include "scenes/battle/FieldLayers.h"
#include "scenes/battle/FieldParts.h"
#include "scenes/battle/units/UnitClips.h"

namespace Scenes {
namespace {

/// An edge's collider is this much longer than it is drawn, so that a target at the very end of the range is hit.
constexpr float kEdgeMargin = 0.08f;
constexpr float kEdgeWidth = 0.16f;

SceneObject& AddWeaponPicture(SceneObject& parent, const UnitData& unit) {
    // What is thrust or swung at a body would vanish under it at the very moment of the strike.
    const bool isOverBodies = unit.weaponType == WeaponType::SPEAR || unit.weaponType == WeaponType::AXE;
    const std::string sprite = fmt::format("units/{}/weapon", EnumName(unit.UnitId));
    return AddPicture(parent, "Weapon", sprite, isOverBodies ? Depth::Load : Depth::Weapon).Object();
}

/// Puts a weapon together. Under the hand are `Reach`, which the weapon scales, and under that its picture.
class WeaponBuilder {
public:
    // Adds `Reach` and the picture straight away, before `Build` has chosen a weapon, so one
    // builder serves for one weapon.
    WeaponBuilder(SceneObject& hand, const UnitData& unit, const UnitDesign& design, Animator& animator)
        : _unit(unit),
          _design(design),
          _animator(animator),
          _hand(hand),
          _reach(hand.AddChild("Reach")),
          _picture(AddWeaponPicture(_reach, unit)),
          _mount(FromArt(design.mount)),
          _point(FromArt(design.point)) {}

    WeaponView& Build() {
        switch (_unit.weaponType) {
            case WeaponType::SPEAR: return Spear();
            case WeaponType::AXE: return Axe();
            case WeaponType::BLADE: return Spinning(&BladeWeapon::bladeBullets);
            case WeaponType::HAMMER: return Spinning(&HammerWeapon::_hammerBullets);
            case WeaponType::BOW: return Bow<BowWeapon>("projectiles/arrow");
            case WeaponType::BIGBOW: return Bow<BigBowWeapon>("projectiles/bolt");
            case WeaponType::WIZARD: return Muzzled<WizardWeapon>();
            case WeaponType::TURRET: return Muzzled<TurretWeapon>();
            case WeaponType::ORANGER: return Catapult();
            case WeaponType::HEALTH: return HealingStaff();
            case WeaponType::STICK: break;
        }
        // Reached by `STICK`, which has a motion among the clips but no weapon here, and by values
        // outside the enum.
        throw std::out_of_range(fmt::format("The weapon {} has no template", EnumName(_unit.weaponType)));
    }

private:
    // The built reach is that of the full thrust: the pivot's distance ahead of the unit, the
    // spear's length and the way the clip pushes it.
    WeaponView& Spear() {
        auto& weapon = AddMelee<SpearWeapon>(_mount.y + _point.y + UnitClips::kThrust);
        weapon._spearBullet = &AddPart(_hand, "Tip", _point).Add<SpearBullet>();
        weapon._spearBullet->targetLayer = OpponentsOf(Entity::IsAlly(_unit.UnitId));
        AddSparks();
        return weapon;
    }

    // With a pivot 40 to the side and 10 ahead and a length of 82, the tip crosses the middle line
    // at 10 + sqrt(82² - 40²), about 81.6 in the pictures' units. The length must not be less than
    // the sideways mount, or the root would be of a negative number.
    WeaponView& Axe() {
        // It reaches farthest ahead at the moment when its tip crosses the unit's middle line.
        auto& weapon = AddMelee<AxeWeapon>(_mount.y + std::sqrt(_point.y * _point.y - _mount.x * _mount.x));
        weapon.bullets = {&AddEdge<AxeBullet>(0, _point.y)};
        // The attack's clip makes it cut during the swing alone.
        weapon.bullets.front()->Object().SetActive(false);
        return weapon;
    }

    // The member pointer tells which list of the weapon to fill, and the edge's type is deduced
    // from it. The looping clip sits on `Reach`, above the `Weapon` part that it turns.
    template <class Kind, class Edge>
    WeaponView& Spinning(std::vector<Edge*> Kind::*edges) {
        auto& weapon = AddMelee<Kind>(_point.x);
        weapon._bladeAnimation = &_reach.Add<LoopingClip>(std::string(Kind::ANIMATION_NAME), UnitClips::Spin());
        // An edge is built along y, and -90 degrees lays it along x, where the design's point
        // lies. One arm gives -90 alone, and two give -90 and 90, opposite each other.
        for (int arm = 0; arm < _design.arms; ++arm) {
            (weapon.*edges).push_back(&AddEdge<Edge>(360.0f * arm / _design.arms - 90, _point.x));
        }
        return weapon;
    }

    template <class Kind>
    WeaponView& Bow(std::string_view arrow) {
        auto& weapon = _hand.Add<Kind>();
        weapon._arrowTransform = &AddPart(_hand, "ArrowPoint", _point);
        weapon._arrowFake = &AddLoad(arrow);
        return weapon;
    }

    // The sparks' object doubles as the fire point. It hangs under the picture, so it moves with
    // the weapon's recoil.
    template <class Kind>
    WeaponView& Muzzled() {
        auto& weapon = _hand.Add<Kind>();
        weapon._firePoint = &AddSparks();
        return weapon;
    }

    // Both the fire point and the rock hang from the hand, so they are carried along when the
    // attack clip flips it over.
    WeaponView& Catapult() {
        auto& weapon = _hand.Add<OrnagerWeapon>();
        weapon._firePoint = &AddPart(_hand, "FirePoint", _point);
        weapon._rockFake = &AddLoad("projectiles/rock");
        // The rock is drawn at its own size for a radius of 0.32, so a radius of 0.48 makes it 1.5
        // times as large.
        weapon._rockFake->SetLocalScale(_unit.Radius / 0.32f);
        return weapon;
    }

    WeaponView& HealingStaff() {
        auto& weapon = _hand.Add<HealthWeapon>();
        weapon._healthCross = &AddLoad("projectiles/heal_cross");
        return weapon;
    }

    template <class Kind>
    Kind& AddMelee(float builtReach) {
        auto& weapon = _hand.Add<Kind>();
        weapon._reachTransform = &_reach;
        weapon._builtReach = builtReach;
        return weapon;
    }

    /// A collider from the pivot to the tip, so that it also meets what is pressed against the body.
    template <class Edge>
    Edge& AddEdge(float degrees, float length) {
        // As a child of the picture the edge follows each swing, turn and stretch without any code
        // of its own.
        SceneObject& edge = _picture.AddChild("Edge");
        edge.SetLocalRotation(RotationZ(degrees));
        auto& collider = edge.Add<BoxCollider>(Vec2(kEdgeWidth, length + kEdgeMargin), ColliderKind::Trigger);
        // A box is centred on its object, so it is moved forward by half its length to begin at
        // the pivot. A length of 0.8 makes a box of 0.88, moved by 0.44.
        collider.SetOffset({0, collider.Size().y / 2});
        return edge.Add<Edge>();
    }

    SceneObject& AddLoad(std::string_view sprite) {
        return AddPicture(_hand, "Load", sprite, Depth::Load, _point).Object();
    }

    /// They fly from the weapon's point at each strike.
    SceneObject& AddSparks() {
        ParticleSystem& sparks = FieldEffects::AddSparks(_picture);
        sparks.Object().SetLocalPosition({_point, 0});
        _animator.OnEvent(UnitClips::kAttackActive, [&sparks] { sparks.Play(); });
        return sparks.Object();
    }

    const UnitData& _unit;
    const UnitDesign& _design;
    Animator& _animator;
    SceneObject& _hand;
    // Has to stay declared before `_picture`: members are initialised in the order of declaration,
    // and the picture is added under this object.
    SceneObject& _reach;
    SceneObject& _picture;
    Vec2 _mount;
    Vec2 _point;
};

}  // namespace

// The builder is a temporary, and the weapon it returns lives on as a component of the hand. The
// type is set here once for all the kinds.
WeaponView& BuildWeapon(SceneObject& hand, const UnitData& unit, const UnitDesign& design, Animator& animator) {
    WeaponView& weapon = WeaponBuilder(hand, unit, design, animator).Build();
    weapon.weaponType = unit.weaponType;
    return weapon;
}

}  // namespace Scenes
