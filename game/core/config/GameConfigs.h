#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Template.h"
#include "game/core/config/BulletConfig.h"
#include "game/core/config/CardConfigs.h"
#include "game/core/config/EpisodeData.h"
#include "game/core/config/LevelLayout.h"
#include "game/core/config/UnitData.h"
#include "game/core/config/WorkshopUpgradeData.h"

namespace Game {

namespace IAP {
class IAPConfig;
}

/// The game's tuning: its tables, and the formulas that go with them. `GameAssets` loads it.
struct GameConfigs {
    /// The size that the squad may reach, with the workshop and the current run's cards.
    int MaxAllyUnit() const;
    /// The factor and the seconds of the rewarded speed boost.
    float TempSpeedScale() const { return _tempSpeedScale; }
    int TempSpeedScaleDuration() const { return _tempSpeedScaleDuration; }
    /// The degrees within which a unit counts as facing its target.
    float MeleeFacingAngle() const { return meleeFacingAngle; }
    float RangeFacingAngle() const { return rangeFacingAngle; }

    int GetEpisodeCount() const { return static_cast<int>(_episodeConfigs.size()); }
    /// Episodes count from 1 and repeat without end; 0 and below is the test episode.
    const EpisodeData& GetEpisodeData(int episode) const;
    /// Copies the level's entry and gives its template. Levels count from 1 and repeat like the episodes.
    const Template<>& GetLevelPrefab(int episode, int level, LevelDataStruct& levelDataStruct) const;
    const Template<>& GetLevelPreset(const LevelDataStruct& levelDataStruct) const;

    /// Null for a type or an upgrade that is not listed.
    const UnitData* GetUnitData(EntityUnitType unitId) const;
    const WorkshopUpgradeData* GetWorkshopUpgradeData(WorkshopUpgrade upgrade) const;

    /// The money for a spin of the wheel. This and the reward stop at the largest int.
    static int GetPriceUnlockNewUnit(int currentUnlocked);
    static int GetIngameRewardAmount(float enemyHealthTotal);
    /// An enemy's or a brick's power or health. Both indices count from 0.
    static float GetEnemyLevelStat(int episodeIndex, int levelIndex, float baseStat);
    /// The crown factor that the battle page shows for an episode.
    static float GetEpisodeGrowthFactor(int episode);

    /// What a unit that has just spawned steps aside from. Set by the scene.
    LayerMask playerAvoidLayers = 0;
    int _maxAllyUnit = 20;
    float _tempSpeedScale = 1.5f;
    int _tempSpeedScaleDuration = 300;
    /// The share of its speed that a walking unit is given, over the share that it has.
    Curve ForceCurve;
    float MoveSmoothTime = 0.6f;
    std::vector<UnitData> _unitDatas;
    LookupCache<EntityUnitType> _unitDataDict;
    EntityUnitType startUnit = EntityUnitType::A1_Spear;
    float meleeFacingAngle = 6;
    float rangeFacingAngle = 3;
    std::vector<EpisodeData> _episodeConfigs;
    EpisodeData _testUnitEpisode;
    Vec3 levelSpawnPos{0};
    /// The arrangements that the scene makes the level templates of.
    std::vector<LevelLayout> levelLayouts;
    /// One for each of `levelLayouts`, in the same order. Set by the scene.
    std::vector<Template<>> _levelPresets;
    std::vector<WorkshopUpgradeData> _workshopUpgradeDatas;
    LookupCache<WorkshopUpgrade> _workshopUpgradeDict;
    CardConfigs cardConfigs;
    /// Set by the scene.
    BulletConfig bulletConfig;
    int bulletPoolSize = 150;
    int entityPoolSize = 150;
    std::shared_ptr<const IAP::IAPConfig> IAPConfig;
};

}  // namespace Game
