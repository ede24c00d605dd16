#pragma once

#include "game/core/Enums.h"
#include "game/ui/screens/UIPopupBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

/// Tells what a workshop upgrade does and how far it has come.
class WorkShopUpgradeDetailsPopup final : public UIPopupBase {
public:
    /// Throws for an upgrade without data.
    void SetData(WorkshopUpgrade upgrade);

    // Set by the scene.
    Text* _upgradeName = nullptr;
    Text* _upgradeDescription = nullptr;
    Text* _currentLevelText = nullptr;
    Text* _maxLevelText = nullptr;
    Button* _closeBtn = nullptr;

protected:
    void OnFirstFrame() override;
};

}  // namespace Game
