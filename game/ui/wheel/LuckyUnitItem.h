#pragma once

#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class Image;
}

namespace Game {

/// One slot of the wheel. Its object's turn about z is its place on it.
class LuckyUnitItem final : public BehaviourBase {
public:
    static constexpr std::string_view ID_TWEEN_BLINK = "ID_TWEEN_BLINK";

    void SetData(EntityUnitType type);
    void UpdateIcon();
    /// A selected slot lights up and blinks.
    void SetSelectd(bool isSelect);

    // Set by the scene.
    EntityUnitType UnitType = EntityUnitType::NONE;
    Image* imgIconBody = nullptr;
    Image* imgSelectd = nullptr;

private:
    void OnEnable() override;
    void OnFirstFrame() override { UpdateIcon(); }
};

}  // namespace Game
