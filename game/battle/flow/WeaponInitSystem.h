#pragma once

#include "engine/scene/Component.h"
#include "game/core/SceneInstance.h"

namespace Game {

/// The weapons' counterpart of `EntityInitSystem`. Weapons are part of the units' templates, so it has nothing to make.
class WeaponInitSystem final : public Component {
public:
    static WeaponInitSystem* Instance() { return SceneInstance<WeaponInitSystem>::Get(); }

private:
    void OnCreate() override { SceneInstance<WeaponInitSystem>::SetIfNone(this); }
};

}  // namespace Game
