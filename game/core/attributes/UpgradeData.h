#pragma once

#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/Enums.h"

namespace Game {

class BaseAttributes;
struct GameConfigs;

/// The allied types unlocked in a run, each with its shared stat block. Upgrading charges nothing, and throws
/// `std::out_of_range` for a type that is not unlocked.
class UpgradeData {
public:
    using Blocks = OrderedMap<EntityUnitType, std::shared_ptr<BaseAttributes>>;

    /// Gives the type a fresh block with the workshop's values, and tells the battle screen. With `isBase` it is as
    /// strong and as cheap as the run's first type.
    std::shared_ptr<BaseAttributes> UnlockUnit(EntityUnitType unitType, bool isBase);

    void UpgradeUnitAmount(EntityUnitType type);
    void UpgradePower(EntityUnitType type);
    void UpgradeAttackSpeed(EntityUnitType type);
    /// Raises `UPDATE_HEALTH_ON_UPGRADE`.
    void UpgradeMaxHealth(EntityUnitType type);

    std::shared_ptr<BaseAttributes> GetUnitAttribute(EntityUnitType type) const;
    const Blocks& UpgradeAttributes() const { return _upgradeAttributes; }
    int GetUnlockedUnitCount() const { return static_cast<int>(_upgradeAttributes.size()); }
    /// Earliest unlock first.
    std::vector<EntityUnitType> GetUnlocekedTypes() const;

    static int GetWorkShopUpgradeLevel(WorkshopUpgrade upgrade);
    static const GameConfigs& Configs();

private:
    Blocks _upgradeAttributes;
};

}  // namespace Game
