#include "scenes/battle/ProjectileTemplates.h"

#include "engine/physics/RigidBody.h"
#include "game/battle/entities/Bullet.h"
#include "game/battle/projectiles/BigBowBullet.h"
#include "game/battle/projectiles/BowBullet.h"
#include "game/battle/projectiles/OrnagerBullet.h"
#include "game/battle/projectiles/TurretBullet.h"
#include "game/battle/projectiles/WizardBullet.h"
#include "game/core/Core.h"
#include "scenes/battle/FieldEffects.h"
#include "scenes/battle/FieldLayers.h"
#include "scenes/battle/FieldParts.h"

namespace Scenes {
namespace {

constexpr Color kAllyMagic = Color::Hex(0x7DF3FF);

/// Gives a shot its side's colour. Both sides take their shots from one pool, so this is done for each flight.
class SideTint final : public BehaviourBase {
public:
    std::vector<SpriteRenderer*> pictures;
    ParticleSystem* blast = nullptr;

private:
    void OnEnable() override { StartRoutine(TintOnceArmed()); }

    Routine TintOnceArmed() {
        co_await EndOfFrame();
        const bool isAlly = Object().Get<BaseBulletBehaviour>()->bulletData().isAlly;
        const Color color = isAlly ? kAllyMagic : Configs().GetEpisodeData(GameData().episode).EnemyColor;
        for (SpriteRenderer* picture : pictures) picture->color = color.WithAlpha(picture->color.a);
        if (blast) blast->startColor = color;
    }
};

/// The field is seen from straight above, so a thing's height is shown by moving it up and away from its shadow.
class HeightLift final : public Component {
    void OnUpdate() override {
        const Vec3 place = Object().Parent()->Position();
        Object().SetPosition(place - kUp * (place.z * 0.55f));
    }
};

/// A shot that flies straight. Its streak is as wide as its collider.
template <class Kind>
Kind& BuildShot(SceneObject& root, std::string_view name, float radius, float streakStart) {
    root.SetName(std::string(name));
    root.Add<RigidBody>(BodyType::Kinematic);
    root.Add<CircleCollider>(radius, ColliderKind::Trigger);
    auto& trail = AddPicture(root, "Trail", "projectiles/trail", Depth::Trail, {0, -streakStart});
    trail.color = kWhite.WithAlpha(0.75f);
    trail.Object().SetLocalScale({radius / FromArt(8.0f), 0.9f, 1});
    AddPicture(root, "Picture", fmt::format("projectiles/{}", name), Depth::Shot);
    return root.Add<Kind>();
}

SideTint& AddSideTint(SceneObject& root) {
    auto& tint = root.Add<SideTint>();
    tint.pictures = root.GetAllInChildren<SpriteRenderer>();
    return tint;
}

void MakeExplosive(AreaBullet& bullet) {
    bullet._targetLayers = OpponentsOf(true) | OpponentsOf(false);
    bullet._areaDamageVFX = &FieldEffects::AddBlast(bullet.Object());
}

BaseBulletBehaviour& BuildArrow(SceneObject& root) {
    return BuildShot<BowBullet>(root, "arrow", 0.06f, 0.2f);
}

BaseBulletBehaviour& BuildBolt(SceneObject& root) {
    return BuildShot<BigBowBullet>(root, "bolt", 0.09f, 0.3f);
}

BaseBulletBehaviour& BuildTowerShot(SceneObject& root) {
    auto& shot = BuildShot<TurretBullet>(root, "shot", 0.11f, 0);
    AddSideTint(root);
    return shot;
}

BaseBulletBehaviour& BuildOrb(SceneObject& root) {
    auto& orb = BuildShot<WizardBullet>(root, "orb", 0.14f, 0);
    orb._circleCollider = root.Get<CircleCollider>();
    MakeExplosive(orb);
    AddSideTint(root).blast = orb._areaDamageVFX;
    return orb;
}

BaseBulletBehaviour& BuildRock(SceneObject& root) {
    root.SetName("rock");
    auto& rock = root.Add<OrnagerBullet>();
    MakeExplosive(rock);
    rock._impactAudioSource = &AddSound(root, "rock_impact");
    AddShadow(root, 0.16f).Object().SetLocalPosition(Vec3(0));
    rock._rockRoot = &root.AddChild("Rock");
    rock._rockRoot->Add<HeightLift>();

    // The axis of the tumble points at the viewer, so that the flat picture spins rather than turns edge on.
    const Quat upended = glm::angleAxis(kPi / 2, kUp);
    rock._rockAxis = &rock._rockRoot->AddChild("Axis");
    rock._rockAxis->SetLocalRotation(upended);
    SceneObject& picture = AddPicture(*rock._rockAxis, "Picture", "projectiles/rock", Depth::Airborne).Object();
    picture.SetLocalRotation(glm::inverse(upended));
    picture.SetLocalScale(1.15f);
    return rock;
}

}  // namespace

std::vector<BulletConfig::BulletData> ProjectileTemplates() {
    return {{WeaponType::BOW, BuildArrow},
            {WeaponType::BIGBOW, BuildBolt},
            {WeaponType::TURRET, BuildTowerShot},
            {WeaponType::WIZARD, BuildOrb},
            {WeaponType::ORANGER, BuildRock}};
}

}  // namespace Scenes
