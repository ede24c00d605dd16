#pragma once

#include <optional>
#include <vector>

#include "game/core/BehaviourBase.h"
#include "game/core/config/EpisodeData.h"

namespace Game {

class IEntity;
struct SpawnUnitStruct;

/// Everything that `GameController` needs done on the field: building a level, spawning and lining up units. It also
/// finds their targets and times the offer chest.
class GamePlayController final : public BehaviourBase {
public:
    /// Null between levels.
    SceneObject* CurrentLevel() const { return currentLevel.Get(); }
    /// Builds the layout of the run's current level.
    void LoadLevel();
    /// Destroys the level's object, and the bricks with it.
    void UnloadLevel();
    /// The loaded level's enemies, placed relative to its object.
    void SpawnEnemies();
    void SpawnEnemy(EntityUnitType type, const Vec3& position);
    /// Throws for a type that is not unlocked in this run.
    void SpawnAllyByType(const SpawnUnitStruct& spawn);
    /// Lines the squad up at the spawn point, the melee units in front.
    void MoveAllyToReadyPos();

    /// The id of the nearest unit or brick that is not on the asker's side; 0 when there is none.
    int GetTargetNearest(const Vec3& position, bool ally, int ignoreID) const;
    /// The id of the wounded ally with the least health, healers coming last; 0 when nobody is wounded.
    int GetAllyLowHealth(int healerID, const Vec3& position);

    void ClearDataLevel();
    void ClearAllDataLevel();
    void NewGame();

    /// Whether `PAUSE_GAME` is in force, for the units that arrive after it was raised.
    bool IsPaused() const { return _isPaused; }

    /// Starts the wait for the next offer chest. The chest's times are real seconds.
    void StartOfferRoutine();
    void StopOfferRoutine();

    /// The share of the chest's time that is left.
    float offerTimerProgress = 1;

    // Set by the scene.
    /// Where allies enter the field, and the middle of their rows.
    SceneObject* PosSpawAlly = nullptr;

protected:
    void OnCreate() override;
    void OnApplicationQuit() override;

private:
    void OnPauseGame(bool isPaused) { _isPaused = isPaused; }
    void LineUp(bool ranged, const Vec3& middle);
    Routine WaitForOffer();
    Routine CountOfferDown();

    Handle<SceneObject> currentLevel;
    LevelDataStruct _levelData;
    bool _isFirstOfferInterval = true;
    std::vector<const IEntity*> tempAllyList;
    RoutineId _countDownOfferCoroutine = RoutineId::None;
    RoutineId _showOfferCoroutine = RoutineId::None;
    /// Read from the remote configuration at its first use, and kept.
    std::optional<Wait> _waitRewardChestLong;
    Wait _waitRewardChestShort = RealSeconds(0.6f);
    bool _isPaused = false;
};

}  // namespace Game
