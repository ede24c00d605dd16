#pragma once

#include <string_view>

#include "game/core/BehaviourBase.h"

namespace Engine {
class Button;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Game {

class ButtonPressDown;
struct WorkshopUpgradeData;

/// The workshop's row for one upgrade: its value now, and the button that buys the next level.
class WorkShopItem final : public BehaviourBase {
public:
    static constexpr std::string_view EFFECT_TEXT_STRING_ID = "WorkshopEffectText_65sfs5d3f";

    /// The data must outlive the row.
    void Init(const WorkshopUpgradeData& data);
    void UpdateState();
    void SetInteractable(bool isInteractable);
    /// Of the upgrade button.
    Vec3 GetPosition() const;

    void Upgrade();
    /// Floats up what the last level added.
    void PlayUpgradeEffect();
    void ShowInfo();

    // Set by the scene.
    Image* _icon = nullptr;
    Text* _titleText = nullptr;
    Text* _valueText = nullptr;
    Text* _costText = nullptr;
    /// Anchored like `_valueText`, where it starts.
    Text* _effectText = nullptr;
    Button* _upgradeButton = nullptr;
    Button* _showInfoButton = nullptr;
    ButtonPressDown* _buttonPressDown = nullptr;
    ParticleSystem* _upgradeEffect = nullptr;
    float _effectTextDuration = 1;
    /// The local height to which the effect's text rises.
    float _moveDistance = 90;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    int Level() const;
    bool IsAtMaximum() const;
    int Price() const;
    bool CanBuy() const;
    float ShownValue(int level) const;

    const WorkshopUpgradeData* _workshopUpgradeDatas = nullptr;
};

}  // namespace Game
