#pragma once

#include "engine/base/Signal.h"
#include "game/core/BehaviourBase.h"

namespace Engine {
class Text;
}

namespace Game {

class UIScreenBase;

/// Applies the battle's speed as the time scale while the battle screen is in front, and counts a rewarded boost down
/// in real seconds.
class GameSpeedController final : public BehaviourBase {
public:
    /// Raised when a countdown has run out.
    Signal<> OnTimeOutAction;

    // Set by the scene.
    Text* _txtTimeRemaining = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGameStateChange(UIScreenBase* screen);
    void OnSpeedUpGame(float speed);
    void OnPauseGame(bool paused) { isPause = paused; }
    Routine CountDown();

    bool isPause = false;
    /// The speed that was asked for last.
    float _cachedTimeScale = 0;
    bool _isCoutingDown = false;
};

}  // namespace Game
