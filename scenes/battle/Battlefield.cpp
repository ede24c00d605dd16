/*
 * Assembles the battle part of the game scene under one object. It first defines the physics
 * layers and fills the shared configuration with projectile and level templates, then builds
 * camera and ground, the pools for units and shots, and the controllers. The configuration links
 * the steps: the projectile pools are made from the list that was stored in it just before. Each
 * pool is given the template for one kind of unit or weapon.
 */
#include "scenes/battle/Battlefield.h"

#include "engine/base/EnumNames.h"
#include "engine/graphics/Camera.h"
#include "game/battle/flow/EntityInitSystem.h"
#include "game/battle/flow/GameController.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/battle/flow/ReviveController.h"
#include "game/battle/flow/WeaponInitSystem.h"
#include "game/battle/pools/PoolsBulletController.h"
#include "game/battle/pools/PoolsEntityController.h"
#include "game/core/GameAssets.h"
#include "scenes/battle/FieldLayers.h"
#include "scenes/battle/LevelTemplates.h"
#include "scenes/battle/ProjectileTemplates.h"
#include "scenes/battle/field/FieldFraming.h"
#include "scenes/battle/field/Ground.h"
#include "scenes/battle/units/UnitTemplates.h"

namespace Scenes {
namespace {

// Local to the battlefield object, three units below its origin.
constexpr Vec3 kAllySpawn{0, -3, 0};

void BuildScenery(SceneObject& field) {
    SceneObject& camera = field.AddChild("Camera");
    camera.Add<Camera>();
    camera.Add<FieldFraming>();
    field.AddChild("Ground").Add<Ground>();
}

void BuildUnitPools(SceneObject& field, const GameConfigs& configs) {
    SceneObject& pools = field.AddChild("UnitPools");
    pools.Add<ObjectPooling::PoolsEntityController>();
    auto& initSystem = field.AddChild("EntityInitSystem").Add<EntityInitSystem>();
    for (const UnitData& unit : configs._unitDatas) {
        auto& pool = pools.AddChild(fmt::format("{}Pool", EnumName(unit.UnitId))).Add<ObjectPooling::EntityPool>();
        pool.entityUnitType = unit.UnitId;
        pool.prefab = UnitTemplate(unit);
        // The init system is given the pool's own template rather than the result of a second
        // `UnitTemplate` call, so the two stay in step.
        initSystem.entityViews.push_back({unit.UnitId, pool.prefab});
    }
    field.AddChild("WeaponInitSystem").Add<WeaponInitSystem>();
}

void BuildProjectilePools(SceneObject& field, const BulletConfig& config) {
    SceneObject& pools = field.AddChild("ProjectilePools");
    pools.Add<ObjectPooling::PoolsBulletController>();
    // Reads the list that `BuildBattlefield` has just stored; a weapon without an entry there gets
    // no pool.
    for (const auto& [weaponType, prefab] : config._bullets) {
        auto& pool = pools.AddChild(fmt::format("{}Pool", EnumName(weaponType))).Add<ObjectPooling::BulletPool>();
        pool.weaponType = weaponType;
        pool.prefab = prefab;
    }
}

void BuildControllers(SceneObject& field) {
    auto& game = field.AddChild("GameController").Add<GameController>();
    game.gameplayControl = &field.AddChild("GamePlayController").Add<GamePlayController>();
    game.reviveControl = &field.AddChild("ReviveController").Add<ReviveController>();
    game.gameplayControl->PosSpawAlly = &field.AddChild("PosSpawAlly");
    game.gameplayControl->PosSpawAlly->SetLocalPosition(kAllySpawn);
}

}  // namespace

void BuildBattlefield(SceneObject& root) {
    // Comes first, because the mask below refers to the ally and enemy layers by name.
    DefineFieldLayers();
    GameConfigs& configs = GameAssets::Get().configs;
    configs.playerAvoidLayers = Layers::Mask({kAllyLayer, kEnemyLayer});
    // Assigned, not appended, so building the scene again replaces the templates instead of
    // doubling them. This has to happen before `BuildProjectilePools` goes through the list.
    configs.bulletConfig._bullets = ProjectileTemplates();
    configs._levelPresets = LevelTemplates(configs.levelLayouts);

    SceneObject& field = root.AddChild("Battlefield");
    BuildScenery(field);
    BuildUnitPools(field, configs);
    BuildProjectilePools(field, configs.bulletConfig);
    BuildControllers(field);
}

}  // namespace Scenes
