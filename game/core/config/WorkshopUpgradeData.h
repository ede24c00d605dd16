#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "game/core/Enums.h"
#include "game/core/config/PolynomialData.h"

namespace Game {

/// One permanent upgrade of the workshop.
struct WorkshopUpgradeData {
    float GetMultiplierValue(int level) const { return ValuePolynomialData.GetPlusValue(level); }
    /// The crowns that it takes to leave this level; it stops at the largest int.
    int GetCost(int level) const { return TruncateToInt(CostPolynomailData.GetCost(level)); }

    Engine::Sprite Icon;
    Game::WorkshopUpgrade WorkshopUpgrade = Game::WorkshopUpgrade::NONE;
    bool IsOverrideCost = false;
    std::string Title;
    std::string Description;
    /// {0} stands for the shown value.
    std::string ValueFormat;
    std::string Prefix;
    std::string Suffix;
    int ValueFraction = 0;
    PolynomialData CostPolynomailData;
    PolynomialData ValuePolynomialData;
    /// The same as `Icon`, unless the file names another.
    Engine::Sprite Sprite;
    int MaxLevel = 0;
    /// The screens show the value times this: 100 for a percentage.
    float displayValueMultiplier = 1;
};

/// Upgrades that are unlocked together.
struct WorkshopUpgradeGroupData {
    std::string GroupID;
    std::string Title;
    /// In crowns.
    int Cost = 0;
    /// They point into `GameConfigs`. A data file gives the upgrades' names.
    std::vector<const WorkshopUpgradeData*> WorkshopUpgradeDatas;
};

/// The groups of the workshop's three panels, each in the order in which they are bought.
struct WorkshopGroups {
    std::vector<WorkshopUpgradeGroupData> attack;
    std::vector<WorkshopUpgradeGroupData> defense;
    std::vector<WorkshopUpgradeGroupData> utils;
};

}  // namespace Game
