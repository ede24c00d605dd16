#pragma once

#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"
#include "game/core/events/EventName.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Game {

class BaseAttributes;
class ButtonPressDown;
class UpgradeData;

/// A unit type's row on the battle screen. It takes the money for one more unit or for an upgrade, and asks for it on
/// the bus.
class UIControlUnit final : public BehaviourBase {
public:
    static Game::UpgradeData& UpgradeData();

    bool IsUnlocked() const { return _unlock; }
    void Lock() { _unlock = false; }
    void Unlock() { _unlock = true; }

    /// Shows a type that has just been unlocked.
    void SetBaseValueUpgrade(const BaseAttributes& attributes);
    /// Back to locked and blank, for a new run.
    void ResetUpgrade();
    void UpdateUI();
    void UpdateCountEntity(int count);

    /// Whether the money is enough; there may still be no room in the squad.
    bool CanSpawnUnit() const;
    Vec3 GetSpawnUnitButtonPosition() const;

    void OnclickbtnSpawnUnit();
    void OnclickbtnPower();
    void OnclickbtnHealth();
    void OnClickbtnAtkspd();

    // Set by the scene.
    EntityUnitType unitType = EntityUnitType::NONE;
    Button* btnSpawnUnit = nullptr;
    Text* txtCountEntity = nullptr;
    Text* txtPriceEntity = nullptr;
    ButtonPressDown* _spawnUnitButtonView = nullptr;
    Button* btnPower = nullptr;
    Text* txtCurrentPower = nullptr;
    Text* txtPricePower = nullptr;
    ButtonPressDown* _powerButtonView = nullptr;
    Button* btnHealth = nullptr;
    Text* txtCurrenthealth = nullptr;
    Text* txtPriceHealth = nullptr;
    ButtonPressDown* _healthButtonView = nullptr;
    Button* btnAtkSpd = nullptr;
    Text* txtCurrentATKSPD = nullptr;
    Text* txtPriceATKSPD = nullptr;
    ButtonPressDown* _atkSpdButtonView = nullptr;

private:
    void OnFirstFrame() override;

    const BaseAttributes& Attributes() const;
    void UpdateButtons();
    /// Pays and raises the request, if the money is there.
    bool Buy(int price, EventName request);

    bool _unlock = false;
    float currentUnit = 0;
    int currentPriceUnit = 1;
    float currentPower = 0;
    int currentPricePower = 1;
    float currentHealth = 0;
    int currentPriceHealth = 1;
    float currentAtkSpd = 0;
    int currentPriceAtkSpd = 1;
};

}  // namespace Game
