#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "game/battle/views/StateEnum.h"
#include "game/core/BehaviourBase.h"
#include "game/core/Enums.h"

namespace Engine {
class Animator;
class AudioSource;
class BehaviourTree;
class ParticleSystem;
class Renderer;
class RigidBody;
class WorldText;
}  // namespace Engine

namespace Game {

class AttackRange;
class Entity;
class IEntity;
class WeaponView;

/// The scene's half of a unit, on a pooled object: its body, animation, health number, effects and sounds. The tasks of
/// its behaviour tree drive the unit through it.
class EntityView : public BehaviourBase {
public:
    static constexpr std::string_view BASE_COLOR = "_Base_Color";
    static constexpr std::string_view GENERAL_SPEED_MULTIPLIER = "general_speed_multiplier";
    static constexpr std::string_view TWEEN_KNOCKBACK = "tween_knockback";
    /// The variables of its behaviour tree.
    static constexpr std::string_view kViewVariable = "EntityView";
    static constexpr std::string_view kSpawnedVariable = "isSpawned";

    /// Arms the unit and puts it in the run's registry.
    virtual void Initialize(std::shared_ptr<Entity> unit);
    /// Forgets the target and the turn, and brings the body to rest.
    virtual void Reset(bool isSpawned);
    /// Shows and sounds a hit.
    virtual void TakeDamage(bool playAudio);
    /// `doVisualize` plays the healing effect.
    virtual void UpdateHealthView(bool doVisualize, float value);
    virtual void KnockBack(const Vec3& direction, float force);
    /// Leaves the registry, and asks for a revive if the unit has earned one.
    virtual void Dead(bool hasEffect);
    /// Returns to the pool.
    virtual void Destroy();
    /// A looping state that is playing is not begun again, unless forced.
    virtual void ChangeAnimationState(StateEnum state, bool isLoop, bool isForce);

    /// The id of whom to go for; 0 for nobody.
    virtual int FindTargetID();
    void SetTarget(int id);
    /// Null when there is none, or it has left the field.
    std::shared_ptr<IEntity> GetTarget() const;
    std::shared_ptr<IEntity> Target() const { return GetTarget(); }
    bool IsTargetInRange() const;
    bool IsFacingTarget() const;
    /// Degrees, clockwise from the way that it faces to the target; 0 without one.
    float GetSignTargetFacingAngle() const;
    float GetTargetFacingAngle() const { return std::abs(GetSignTargetFacingAngle()); }

    virtual bool IsRangedUnit() const;
    virtual bool IsFullHealth() const;
    bool IsPause() const { return _isPause; }
    Color BaseColor() const { return _baseColor; }
    RigidBody& Rigidbody2D() const { return *_rigidbody2D; }
    Renderer& GetBodyRenderer() const { return *_renderers.front(); }

    // For the template's animation events.
    virtual void EndSpawn() {}
    virtual void EndDeath() {}
    virtual void PlayReviveEffect();
    void OnDeadVFXComplete();

    /// The unit that it shows, or showed last.
    std::shared_ptr<Entity> entity;
    bool isInitialized = false;

    // Kept here for the tasks.
    Quat smoothVelocityRotation = kNoRotation;
    Vec2 moveDirection{0};
    Vec2 smoothMovementVelocity{0};
    bool IsAttacking = false;
    float searchTargetTimer = 0;

    // Set by the scene.
    /// Where, seen from the model, the search for the nearest target is centred.
    Vec2 _centerOffset{0};
    EntityUnitType EntityType = EntityUnitType::NONE;
    /// The part that turns; the unit faces along its up axis.
    SceneObject* Model = nullptr;
    WeaponView* weaponView = nullptr;
    RigidBody* _rigidbody2D = nullptr;
    AttackRange* attackRange = nullptr;
    ParticleSystem* _deadVFX = nullptr;
    ParticleSystem* _healingVFX = nullptr;
    ParticleSystem* _reviveVFX = nullptr;
    WorldText* txtHealth = nullptr;
    Animator* animator = nullptr;
    Renderer* trailRenderer = nullptr;
    /// The body comes first.
    std::vector<Renderer*> _renderers;
    Color _baseColor;
    BehaviourTree* _behaviorTree = nullptr;
    float searchTargetInterval = 0.5f;
    /// These three share a parent, which moves out of the unit so that a sound can outlast it.
    Handle<AudioSource> hitAudioSource;
    Handle<AudioSource> reviveAudioSource;
    Handle<AudioSource> idleAudioSource;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnPauseGame(bool isPaused);
    virtual void InitWeapon() { InitWeaponView(); }
    virtual void InitWeaponView();
    virtual bool CanRevive() const;

private:
    void OnSetAudioSfx(bool isOn);
    void OnShowRealHealth(bool isShown);
    void StopSounds();

    Routine RestartTree();
    void MoveAsideOnSpawn();
    void ResetColor();
    void ShowHealth(std::string_view text, float health);

    int _targetID = 0;
    /// Whom the id stood for when it was set. An id comes back with the pooled object, on another unit.
    std::weak_ptr<IEntity> _target;
    bool _isPause = false;
    RoutineId _takeDamageCoroutine = RoutineId::None;
    StateEnum _currentState = StateEnum::None;
};

}  // namespace Game
