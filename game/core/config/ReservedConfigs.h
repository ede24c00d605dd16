#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/config/WorkshopUpgradeData.h"

// Kinds of configuration that no rule reads and no file ships.
namespace Game {

struct EntitiesMovementConfigs {
    float Acceleration = 50;
    float Drag = 0.98f;
    float SteerAngle = 20;
    float Traction = 1;
};

struct LevelConfigs {};

struct PotionUnitUpgradeData {
    WorkshopUpgrade Upgrade = WorkshopUpgrade::Power;
    std::string Title;
    std::string Description;
    PolynomialData ValuePolynomialData;
    int MaxLevel = 0;
};

class WorkshopPanelConfig : public Component {
public:
    // Set by the scene.
    std::vector<WorkshopUpgradeGroupData> workshopUpgradeGroupDatas;
    int firstUpgraedGroupIndex = 0;
};

}  // namespace Game
