#pragma once

#include <string>
#include <string_view>

#include "game/battle/IEntity.h"
#include "game/core/BehaviourBase.h"

namespace Engine {
class AudioSource;
class BoxCollider;
class ParticleSystem;
class Renderer;
class WorldText;
}  // namespace Engine

namespace Game {

/// A block in a level's layout. It stands on the enemies' side, does nothing, and pays like an enemy when it breaks.
class Brick : public BehaviourBase, public IEntity {
public:
    static constexpr std::string_view BASE_COLOR = "_Base_Color";
    static constexpr std::string_view TWEEN_TAKE_DAMAGE = "TWEEN_TAKE_DAMAGE";

    float GetHealth() const override { return _currentHealth; }
    /// A brick sounds at every hit, whatever `playAudio` says.
    void TakeDamage(float damage, bool playAudio) override;
    std::shared_ptr<BaseAttributes> GetAttribute() const override { return nullptr; }
    bool IsAlly() const override { return false; }
    Vec3 GetPosition() const override { return Object().Position(); }
    EntityUnitType GetEntityUnitType() const override { return EntityUnitType::BRICK; }
    void Dead(bool hasEffect) override;
    void SetPosition(const Vec3& position) override { Object().SetPosition(position); }
    bool IsFullHealth() const override { return true; }
    void RefillHealth(float, bool) override {}
    int GetLayer() const override { return Object().Layer(); }
    int GetID() const override { return Object().InstanceId(); }
    bool IsDestroyed() const override { return _isGone; }
    bool IsRangedUnit() const override { return false; }
    void BackToIdle() override {}
    void Destroy() override;
    float GetColliderRadius() const override;
    Color GetColor() const override { return _baseColor; }
    void KnockBack(const Vec3&, float) override {}

    /// For a scene whose brick has graphic, burst and label as its first three children: fills in those references.
    void Reset();

    /// What breaking it pays, before bonuses.
    int Money = 0;

    // Set by the scene.
    /// It grows with the episode and the level when the brick is created.
    float baseHealth = 1;
    ParticleSystem* vfxDestroy = nullptr;
    Renderer* vfxDestroyRenderer = nullptr;
    Renderer* _renderer = nullptr;
    BoxCollider* _collider2D = nullptr;
    WorldText* txtHealth = nullptr;
    SceneObject* _brickGraphicTransform = nullptr;
    /// Its parent moves out of the brick, so that the last hit's sound outlasts it.
    Handle<AudioSource> _hitAudioSource;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnShowRealHealth();
    void OnSetAudioSfx(bool isOn);

    void SetUpHealth();
    void SetUpColors();
    /// The text is that of the number, unless the cheat for exact numbers is on.
    void ShowHealth(int number, std::string_view text);
    void Squash();

    float _maxHealth = 0;
    float _currentHealth = 0;
    Color _baseColor;
    Vec3 startScale{1};
    std::string _hitTweenId;
    bool _isGone = false;
};

}  // namespace Game
