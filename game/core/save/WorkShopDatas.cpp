/*
 * Starts every workshop upgrade at level 0, so that lookups by `at` find an entry.
 */
#include "game/core/save/WorkShopDatas.h"

#include "engine/base/EnumNames.h"

namespace Game {

WorkShopDatas::WorkShopDatas() {
    for (const WorkshopUpgrade upgrade : EnumValues<WorkshopUpgrade>()) workshopUpgradeLevels[upgrade] = 0;
}

}  // namespace Game
