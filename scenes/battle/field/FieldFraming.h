#pragma once

#include "game/core/BehaviourBase.h"
#include "scenes/Prelude.h"

namespace Engine {
class Camera;
}

namespace Scenes {

/// Moves its object's camera so that the field, and any unit that has strayed from it, shows between the battle
/// screen's top bar and its control panel.
class FieldFraming final : public BehaviourBase {
private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The part of the world that has to show.
    static Rect Subject();
    /// The part of the play area that the interface leaves free, in canvas units.
    static Rect FreeBand();

    Camera* _camera = nullptr;
    float _widthVelocity = 0;
    float _heightVelocity = 0;
    bool _hasFramed = false;
};

}  // namespace Scenes
