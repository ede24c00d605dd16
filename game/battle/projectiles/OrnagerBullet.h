#pragma once

#include "game/battle/projectiles/AreaBullet.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// A catapult's rock. It arcs over everything, toward the viewer and back, and bursts where it was aimed.
class OrnagerBullet final : public AreaBullet {
public:
    void SetData(std::shared_ptr<const Bullet> data, const Vec3& targetPosition) override {
        Arm(std::move(data), targetPosition);
    }
    void Launch() override;
    void OnTriggerBegin(Collider&) override {}

    // Set by the scene.
    /// Swells as it rises.
    SceneObject* _rockRoot = nullptr;
    /// Tumbles about its own right axis, at `rotateSpeed` degrees a second.
    SceneObject* _rockAxis = nullptr;
    float _maxHeigh = 3;
    float rotateSpeed = 360;
    Handle<AudioSource> _impactAudioSource;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;
    /// A rock's flight ends where it lands, so it has no limit on its life: this only lets a frame go by.
    Routine DespawnBulletDelay() override;

private:
    Routine Fly(float duration);
};

}  // namespace Game
