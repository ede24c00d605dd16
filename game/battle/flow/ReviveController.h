#pragma once

#include "game/core/BehaviourBase.h"
#include "game/core/run/SpawnUnitStruct.h"

namespace Game {

/// Brings a fallen ally back where it fell, after a second of unpaused game time. Those that still wait when the level
/// is decided or left do not come back.
class ReviveController final : public BehaviourBase {
public:
    static constexpr float REVIVE_TIME = 1;

    bool IsAnyReviving() const { return _waitingCount > 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPauseGame(bool paused) { isPause = paused; }
    void OnReviveUnit(const SpawnUnitStruct& spawn) { StartRoutine(Revive(spawn)); }
    void DropRequests();
    Routine Revive(SpawnUnitStruct spawn);

    bool isPause = false;
    int _waitingCount = 0;
};

}  // namespace Game
