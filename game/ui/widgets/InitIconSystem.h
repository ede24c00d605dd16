#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/Enums.h"

namespace Game {

/// Icons of unit types and weapons, by the number of their enumerator.
class InitIconSystem final : public Component {
public:
    static InitIconSystem* Instance();

    /// No sprite for a type beyond the list.
    Sprite GetIconBody(EntityUnitType type) const;
    Sprite GetIconWeapon(WeaponType type) const;

    // Set by the scene.
    std::vector<Sprite> IconBodys;
    std::vector<Sprite> IconWeapons;

private:
    void OnCreate() override;
};

}  // namespace Game
