#pragma once

#include <functional>

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// Makes a rectangle crouch, stretch, jump and land.
class TweenSquatJump final : public Component {
public:
    static constexpr std::string_view ID = "TweenSquatJump";

    void SetData(RectTransform& rect, const Vec3& targetPosition, std::function<void()> onComplete);
    /// Jumps from where the rectangle is now, in place of a jump that is under way.
    void Play();

    // Set by the scene.
    /// The height, in canvas units.
    float _jumpPower = 1;
    float _duration = 1;
    float _squatAmount = 0.24f;
    /// How much it swells in mid-air.
    Vec3 _additionalScale{0};
    Curve _easing;
    /// Where it lands on the canvas, unless it `_isInPlace`.
    Vec3 _targetPosition{0};
    RectTransform* _rectTransform = nullptr;
    std::function<void()> _OnComplete;
    bool _isPlayOnAwake = false;
    bool _isLoop = false;
    bool _isInPlace = false;

private:
    void OnEnable() override;
};

}  // namespace Game
