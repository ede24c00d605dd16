#pragma once

#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// One of the two unit types that a spin lets the player choose from.
class UnitSelectSpinButton final : public BehaviourBase {
public:
    static const Game::GameConfigs& GameConfigs() { return Configs(); }
    Engine::Button* Button() const { return _button; }
    EntityUnitType UnitType() const { return _unitType; }

    void SetData(EntityUnitType type);
    void OnSelectUnit();

    // Set by the scene.
    Image* _icon = nullptr;
    Text* _unitNameTxt = nullptr;
    Text* _unitDescriptionTxt = nullptr;
    Engine::Button* _button = nullptr;

private:
    void OnCreate() override;

    EntityUnitType _unitType = EntityUnitType::NONE;
};

}  // namespace Game
