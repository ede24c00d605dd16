#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades a whole branch of the interface, or switches its input off. Nested groups combine.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    /// While false, the branch still stops touches, but nothing in it hears them.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

    /// While false, touches pass through the branch.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }

    /// False when a group on the object or above it is not interactable.
    static bool AllowsInput(const SceneObject& object);

private:
    float _alpha = 1;
    bool _isInteractable = true;
    bool _blocksTouches = true;
};

}  // namespace Engine
