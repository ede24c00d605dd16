/*
 * Turns an entry of the unit table into a template that builds the complete unit on an empty scene
 * object. The builders run in a fixed order and hand their results on through the public fields of
 * `EntityView`: the animator has to be there before the model, the weapon before the sounds, and
 * all of them before the animation events are wired. At run time the clips' events reach the
 * weapon and the view through the handlers set at the end.
 */
#include "scenes/battle/units/UnitTemplates.h"

#include "devtools/overlay/AttributeDebugger.h"
#include "engine/ai/BehaviourTree.h"
#include "engine/base/EnumNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/views/AnimationEventReceiver.h"
#include "game/battle/views/AttackRange.h"
#include "game/battle/views/EntityView.h"
#include "game/battle/weapons/WeaponView.h"
#include "game/core/util/FacingUp.h"
#include "scenes/battle/FieldEffects.h"
#include "scenes/battle/FieldLayers.h"
#include "scenes/battle/FieldParts.h"
#include "scenes/battle/units/UnitClips.h"
#include "scenes/battle/units/UnitTrees.h"
#include "scenes/battle/units/WeaponTemplates.h"

namespace Scenes {
namespace {

constexpr float kOrdinaryRadius = 0.25f;

std::string PictureOf(const UnitData& unit, std::string_view piece) {
    return fmt::format("units/{}/{}", EnumName(unit.UnitId), piece);
}

// The layer has to be set first, because a healer's target mask is made from it.
void BuildPhysics(EntityView& view, const UnitData& unit) {
    SceneObject& root = view.Object();
    const bool isAlly = Entity::IsAlly(unit.UnitId);
    const bool isStatic = unit.CharacterType == CharacterType::Static;
    root.SetLayer(Layers::ByName(isAlly ? kAllyLayer : kEnemyLayer));
    // Static units are kinematic, so collisions and forces do not push them about.
    view._rigidbody2D = &root.Add<RigidBody>(isStatic ? BodyType::Kinematic : BodyType::Dynamic);
    root.Add<CircleCollider>(unit.Radius);

    view.attackRange = &root.Add<AttackRange>();
    view.attackRange->enemyEntitiesLayers = OpponentsOf(isAlly);
    // A healer aims at its own side: on layer 3 its mask is `1 << 3`, which is 8.
    // `enemyEntitiesLayers` names the opponents for healers as well.
    view.attackRange->targetLayers = unit.weaponType == WeaponType::HEALTH ? 1 << root.Layer() : OpponentsOf(isAlly);
}

// Needs `view.animator` to be set, as the weapon's builder registers a handler on it. The hand is
// placed at the design's mount and hangs from the figure, not the torso, so the body's breathing
// and leaning do not carry the weapon along.
void BuildModel(EntityView& view, const UnitData& unit, const UnitDesign& design) {
    view.Model = &view.Object().AddChild("Model");
    SceneObject& figure = view.Model->AddChild("Figure");
    SceneObject& torso = figure.AddChild("Torso");
    view._renderers = {
        &torso.Add<SpriteRenderer>(Sprite::Load(PictureOf(unit, "body")), static_cast<int>(Depth::Body))};
    view._baseColor = design.color;
    AddPicture(torso, "Gear", PictureOf(unit, "gear"), Depth::Body);
    view.weaponView = &BuildWeapon(AddPart(figure, "Hand", FromArt(design.mount)), unit, design, *view.animator);
}

// These parts hang beside the model and not under it, so that they keep upright while the figure
// turns.
void BuildUprightParts(EntityView& view, const UnitData& unit) {
    const float size = unit.Radius / kOrdinaryRadius;
    SceneObject& upright = view.Object().AddChild("Upright");
    upright.Add<FacingUp>();

    SceneObject& badge = upright.AddChild("Badge");
    const bool hasBase = unit.UnitId == EntityUnitType::E2_Tower;
    // The tower's shadow follows the drawn base, which does not depend on the unit's radius.
    AddShadow(badge, hasBase ? FromArt(52.0f) : unit.Radius);
    if (hasBase) AddPicture(badge, "Base", PictureOf(unit, "base"), Depth::Base);
    // The exponent makes the number grow more slowly than the body: at size 2 it is about 1.74
    // times as large, not twice.
    view.txtHealth = &AddHealthNumber(badge, 1.15f * std::pow(size, 0.8f));

    view._deadVFX = &FieldEffects::AddBurst(upright);
    view._deadVFX->Object().SetLocalScale(size);
    FieldEffects::AddArrival(upright).Object().SetLocalScale(size);
    if (Entity::IsAlly(unit.UnitId)) {
        view._healingVFX = &FieldEffects::AddHealing(upright);
        view._reviveVFX = &FieldEffects::AddRevival(upright);
    }
}

// Comes after `BuildModel`, since the attack sound is stored in the weapon.
void BuildSounds(EntityView& view, const UnitData& unit, const UnitDesign& design) {
    SceneObject& sounds = view.Object().AddChild("UnitSounds");
    view.hitAudioSource = &AddSound(sounds, "unit_hit");
    view.weaponView->attackAudioSource = &AddSound(sounds, design.attackSound);
    if (Entity::IsAlly(unit.UnitId)) view.reviveAudioSource = &AddSound(sounds, "revive");
    if (unit.weaponType == WeaponType::BLADE || unit.weaponType == WeaponType::HAMMER) {
        view.idleAudioSource = &AddSound(sounds, "idle_whirr");
    }
}

// The handlers refer to the weapon found now, so giving the view another weapon later would leave
// them calling the old one. The start of an attack and the end of a spawn go straight to their
// targets, while the other events pass through the receiver.
void WireAnimationEvents(EntityView& view) {
    WeaponView& weapon = *view.weaponView;
    auto& receiver = view.Model->Add<AnimationEventReceiver>();
    receiver.OnAttackActive.Add([&weapon] { weapon.OnAttackActiveFrame(); });
    receiver.OnAttackActiveEnd.Add([&weapon] { weapon.OnAttackActiveEnd(); });
    receiver.OnAttackAnimationEnd.Add([&weapon] { weapon.OnAttackCompleteAction(); });
    receiver.OnDeathAnimationEnd.Add([&view] { view.EndDeath(); });

    // `state` is captured by value because the returned handler outlives this call.
    const auto endOf = [&receiver](StateEnum state) {
        return [&receiver, state] { receiver.OnAnimationEnd(static_cast<int>(state)); };
    };
    Animator& animator = *view.animator;
    animator.OnEvent(UnitClips::kSpawnEnd, [&view] { view.EndSpawn(); });
    animator.OnEvent(UnitClips::kAttackBegin, [&weapon] { weapon.OnAttackBeginAction(); });
    animator.OnEvent(UnitClips::kAttackActive, [&receiver] { receiver.OnAttackActiveEvent(); });
    animator.OnEvent(UnitClips::kAttackActiveEnd, [&receiver] { receiver.OnAttackActiveEndEvent(); });
    animator.OnEvent(UnitClips::kAttackEnd, endOf(StateEnum::Attack));
    animator.OnEvent(UnitClips::kDeathEnd, endOf(StateEnum::Dead));
}

}  // namespace

// The design is looked up and the clips are made once, when the template is created, so a missing
// design throws here and not when a unit is spawned. Units from one template share the states, but
// each gets a behaviour tree of its own.
Template<EntityView> UnitTemplate(const UnitData& unit) {
    return [&unit, &design = DesignOf(unit.UnitId), states = UnitClips::StatesFor(unit) ](SceneObject & root) -> auto& {
        root.SetName(std::string(EnumName(unit.UnitId)));
        EntityView& view = design.addView(root);
        view.EntityType = unit.UnitId;
        view.animator = &root.Add<Animator>(states);
        view._behaviorTree = &root.Add<BehaviourTree>(MakeUnitTree(unit));
        view._behaviorTree->SetVariable(EntityView::kViewVariable, Handle<Component>(&view));
        BuildPhysics(view, unit);
        BuildModel(view, unit, design);
        BuildUprightParts(view, unit);
        BuildSounds(view, unit, design);
        WireAnimationEvents(view);
        root.Add<DevTools::AttributeDebugger>();
        return view;
    };
}

}  // namespace Scenes
