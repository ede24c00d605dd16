#pragma once

#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Game {

class ReviveController;
struct SpawnUnitStruct;

/// Decides what comes next in a run: the first level, the result after a fight, the bonuses and the following level, or
/// the way home. Everything reaches it as an event on the bus.
class GameController final : public BehaviourBase {
public:
    static GameController* Instance();

    /// Null between levels.
    SceneObject* CurrentLevel() const;
    /// The type that every run begins with.
    static EntityUnitType StartUnit();

    void NextLevel();
    /// Starts the level again with the squad that the current one began with.
    void ReplayLevel(int level);
    void ClearOldLevel();
    void InitLevel();
    /// When a tutorial is still to be seen, leaves it with the main menu and says so.
    bool CanShowTutorial();

    /// See `GamePlayController`.
    int GetTargetNearest(const Vec3& position, bool ally, int ignoreID) const;
    int GetAllyLowHP(int healerID, const Vec3& position) const;

    // Set by the scene.
    GamePlayController* gameplayControl = nullptr;
    ReviveController* reviveControl = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;

private:
    void OnNewGame();
    void OnStartLevel();
    void OnSpawnUnit(const SpawnUnitStruct& spawn);
    void OnLevelWin();
    void OnLose();
    void OnMainMenu();
    void OnLevelEnd(bool won);
    void OnReplayLevel(int level) { ReplayLevel(level); }
    void OnOfferRoutineStart();
    void OnStopOfferRoutine();

    Routine StartFirstLevel();
    void StartFollowingLevel();
    /// Forgets a first level, a result or a next level that is still to come.
    void DropPendingSteps();
    /// Takes the level, its pending steps and every shot in flight away.
    void AbandonLevel();

    RoutineId _firstLevelRoutine = RoutineId::None;
};

}  // namespace Game
