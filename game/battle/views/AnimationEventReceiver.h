#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "game/battle/views/StateEnum.h"
#include "game/core/Prelude.h"

namespace Game {

/// Passes the animation events of a unit's model on to whatever its template has subscribed.
class AnimationEventReceiver final : public Component {
public:
    /// Takes the number of a `StateEnum`.
    void OnAnimationEnd(int stateName) const {
        if (stateName == static_cast<int>(StateEnum::Dead)) OnDeathAnimationEnd();
        if (stateName == static_cast<int>(StateEnum::Attack)) OnAttackAnimationEnd();
    }
    void OnAttackActiveEvent() const { OnAttackActive(); }
    void OnAttackActiveEndEvent() const { OnAttackActiveEnd(); }

    // Set by the scene.
    Signal<> OnDeathAnimationEnd;
    Signal<> OnAttackActive;
    Signal<> OnAttackActiveEnd;
    Signal<> OnAttackAnimationEnd;
};

}  // namespace Game
