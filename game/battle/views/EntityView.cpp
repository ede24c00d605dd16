/*
 * Carries a pooled unit's scene object through its lives. Enabling clears what the last life left
 * and restarts the behaviour tree a frame later; `Initialize` attaches a unit and registers it
 * under the object's instance id; `Dead` switches the object off and removes that entry, and
 * `Destroy` hands the object back to the pool. In between, a target is chosen by id, and the range
 * and facing checks reach it through `GetTarget`, which filters out destroyed ones. A pause
 * arrives as an event and holds the body, the animator and the tree together.
 */
#include "game/battle/views/EntityView.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/NumberText.h"
#include "engine/graphics/WorldText.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/battle/effects/Effects.h"
#include "game/battle/effects/Sounds.h"
#include "game/battle/entities/Entity.h"
#include "game/battle/flow/GameController.h"
#include "game/battle/flow/GamePlayController.h"
#include "game/battle/pools/PoolsEntityController.h"
#include "game/battle/views/AttackRange.h"
#include "game/battle/weapons/WeaponView.h"
#include "game/core/Core.h"
#include "game/core/run/SpawnUnitStruct.h"
#include "game/core/util/MyUtils.h"

namespace Game {
namespace {

constexpr float kMass = 2;
constexpr float kDrag = 0.8f;
constexpr float kStepAsideImpulse = 0.1f;
constexpr float kStepAsideDistance = 0.001f;
constexpr float kKnockBackSeconds = 0.24f;

}  // namespace

void EntityView::OnEnable() {
    auto& bus = EventDispatcher();
    bus.AddListener(EventName::SET_AUDIO_SFX, this, &EntityView::OnSetAudioSfx);
    bus.AddListener(EventName::LOSE_LEVEL, this, &EntityView::StopSounds);
    bus.AddListener(EventName::WIN_EPISODE, this, &EntityView::StopSounds);
    bus.AddListener(EventName::SHOW_REAL_HEALTH, this, &EntityView::OnShowRealHealth);
    bus.AddListener(EventName::PAUSE_GAME, this, &EntityView::OnPauseGame);

    Reset(false);
    moveDirection = smoothMovementVelocity = Vec2(0);
    // Listeners are removed while the object is disabled, so a pause that began or ended meanwhile
    // has to be read here.
    OnPauseGame(Gameplay().IsPaused());
    if (_behaviorTree) {
        // Must follow `OnPauseGame`, which may just have enabled the tree. It stays off until the
        // routine restarts it.
        _behaviorTree->SetEnabled(false);
        StartRoutine(RestartTree());
    }
    Sounds::Play(idleAudioSource);
    if (idleAudioSource) idleAudioSource->loop = true;
}

void EntityView::OnFirstFrame() {
    Sounds::ParkRootOf(hitAudioSource);
}

void EntityView::OnDisable() {
    EventDispatcher().RemoveListenersOf(this);
    if (idleAudioSource) idleAudioSource->loop = false;
    Sounds::Stop(idleAudioSource);
}

void EntityView::OnDestroy() {
    Sounds::RetireRootOf(hitAudioSource);
}

Routine EntityView::RestartTree() {
    co_await NextFrame();
    _behaviorTree->Restart();
    // Reads the flag after the wait, so a pause that begins during that frame keeps the tree off.
    _behaviorTree->SetEnabled(!_isPause);
}

void EntityView::Initialize(std::shared_ptr<Entity> unit) {
    // Set before all else, since arming, stepping aside and the health number read it.
    entity = std::move(unit);
    InitWeapon();
    attackRange->Init(*this);
    isInitialized = true;
    GameData().AddEntity(Object().InstanceId(), entity);
    MoveAsideOnSpawn();
    ResetColor();
    UpdateHealthView(false, entity->GetHealth());
}

void EntityView::InitWeaponView() {
    if (const Weapon* weapon = entity->GetWeaponData()) weaponView->SetWeapon(entity, *weapon, *animator);
}

void EntityView::Reset(bool isSpawned) {
    if (_behaviorTree) _behaviorTree->SetVariable(kSpawnedVariable, isSpawned);
    // With no current state, the next looping animation is triggered even if it was the last one
    // of the previous life.
    _currentState = StateEnum::None;
    searchTargetTimer = 0;
    Model->SetLocalRotation(kNoRotation);
    _rigidbody2D->SetVelocity(Vec2(0));
    _rigidbody2D->SetAngularVelocity(0);
    _rigidbody2D->SetMass(kMass);
    _rigidbody2D->SetDrag(kDrag);
    SetTarget(0);
    IsAttacking = false;
}

// Acts only if something on the avoided layers overlaps the unit's own radius. The direction is
// random, so units spawned on one spot tend to part different ways.
void EntityView::MoveAsideOnSpawn() {
    const Vec2 position = _rigidbody2D->Position();
    if (!Physics::AnyInCircle(position, entity->GetColliderRadius(), Configs().playerAvoidLayers)) return;
    const Vec2 direction = Normalized(App().GetRandom().InsideUnitCircle());
    // Bodies on exactly the same spot have no way to push each other, and a pause would swallow the impulse.
    _rigidbody2D->SetPosition(position + direction * kStepAsideDistance);
    if (!_isPause) _rigidbody2D->AddImpulse(direction * kStepAsideImpulse);
}

void EntityView::TakeDamage(bool playAudio) {
    if (playAudio) Sounds::Play(hitAudioSource);
    // Ends the flash of an earlier hit first, so that quick hits leave a single one running.
    StopRoutine(_takeDamageCoroutine);
    _takeDamageCoroutine = StartRoutine(FlashWhite(&GetBodyRenderer(), _baseColor));
}

void EntityView::ResetColor() {
    GetBodyRenderer().SetPropertyColor(BASE_COLOR, _baseColor);
}

void EntityView::UpdateHealthView(bool doVisualize, float value) {
    const bool isExact = GameData().isShowRealHealth;
    ShowHealth(isExact ? FormatNumber(value, "0.##") : std::to_string(ShownHealth(value)), value);
    // An effect that is still playing is left alone, so frequent healing does not keep restarting
    // it.
    if (doVisualize && _healingVFX && !_healingVFX->IsPlaying()) _healingVFX->Play();
}

void EntityView::OnShowRealHealth(bool isShown) {
    // The event can arrive while the view is enabled but has no unit yet.
    if (!entity) return;
    const float health = entity->GetHealth();
    ShowHealth(isShown ? FormatNumber(health, "0.0#") : MyUtils::ToKM(TruncateToInt(health)), health);
}

void EntityView::ShowHealth(std::string_view text, float health) {
    txtHealth->SetText(text);
    // Longer numbers get the smaller type: 99 is drawn at size 4, 100 at size 3.
    txtHealth->SetFontSize(health > 99 ? 3 : 4);
}

void EntityView::KnockBack(const Vec3& direction, float force) {
    if (force <= 0) return;
    // The instance id makes the name unique to this object, so the kill ends only its own earlier
    // push.
    const std::string id = fmt::format("{}{}", TWEEN_KNOCKBACK, Object().InstanceId());
    Tweens::Kill(id);
    // Force is a distance here: direction (1, 0) and force 0.5 end half a unit to the right of the
    // present position, whatever the mass.
    const Vec2 end = _rigidbody2D->Position() + Vec2(direction) * force;
    _rigidbody2D->TweenMove(end, kKnockBackSeconds).SetEase(Ease::OutCirc).SetId(id);
}

void EntityView::Dead(bool hasEffect) {
    // Copied before the object is switched off, and used for both the revive event and the burst.
    const SpawnUnitStruct place{entity->GetEntityUnitType(), Object().Position(), Object().Rotation()};
    Object().SetActive(false);
    // The answer may rest on a random roll, so it is asked for once and used twice.
    const bool canRevive = CanRevive();
    if (canRevive) {
        entity->isRevived = true;
        EventDispatcher().Dispatch(EventName::REVIVE_UNIT, place);
    }
    GameData().RemoveEntity(Object().InstanceId(), canRevive);
    if (!hasEffect) return;

    // A copy plays the burst, because this object is already inactive.
    ParticleSystem& burst = _deadVFX->CopyAt(place.position);
    burst.startColor = entity->GetColor();
    burst.destroyWhenStopped = true;
    burst.Play();
}

bool EntityView::CanRevive() const {
    // Only the squad's types can be spawned again.
    if (!entity->IsAlly()) return false;
    // Tested before `isRevived`, so a forced revive also works for a unit that has had its one
    // chance.
    if (GameData().isForceRevive) return true;
    if (entity->isRevived) return false;
    // The workshop value is a fraction: 0.25 becomes 25, and a draw below 25 revives. At 0 no draw
    // can succeed.
    return App().GetRandom().Range(0.0f, 100.0f) < Data().GetWorkShopValue(WorkshopUpgrade::ReviveChance) * 100;
}

void EntityView::PlayReviveEffect() {
    Sounds::Play(reviveAudioSource);
    if (_reviveVFX) _reviveVFX->Play();
}

void EntityView::OnDeadVFXComplete() {
    _deadVFX->Object().SetParent(&Object());
}

void EntityView::Destroy() {
    // The unit type selects the pool, so `entity` must still be set.
    ObjectPooling::PoolsEntityController::Instance()->Despawn(static_cast<int>(entity->GetEntityUnitType()), *this);
}

void EntityView::ChangeAnimationState(StateEnum state, bool isLoop, bool isForce) {
    // Only looping states are skipped; a one-shot such as an attack is triggered anew on each
    // call.
    if (!isForce && isLoop && state == _currentState) return;
    // An attack whose animation is cut short never completes, and would hold the search for targets up for good.
    if (state != StateEnum::Attack) IsAttacking = false;
    _currentState = state;
    // The trigger carries the enumerator's name, so renaming a state means renaming it in the
    // animator too.
    animator->SetTrigger(EnumName(state));
}

int EntityView::FindTargetID() {
    // A view that was copied outside the pools has no unit, and so nobody to go for.
    if (!entity) return 0;
    // The offset turns with the model: (0, 1) puts the probe one unit ahead, along the axis that
    // it faces.
    const Vec3 probe = Model->Position() + Model->Up() * _centerOffset.y + Model->Right() * _centerOffset.x;
    return GameController::Instance()->GetTargetNearest(probe, entity->IsAlly(), 0);
}

void EntityView::SetTarget(int id) {
    _targetID = id;
    _target = _targetID == 0 ? nullptr : GameData().GetEntity(_targetID);
    // The weapon hears only of a live target; clearing with 0 tells it nothing.
    if (const auto target = GetTarget()) weaponView->SetTargetEntity(target);
}

// The returned pointer keeps the target alive while the caller holds it. One that is destroyed but
// still owned elsewhere counts as none.
std::shared_ptr<IEntity> EntityView::GetTarget() const {
    auto target = _target.lock();
    if (target && target->IsDestroyed()) target.reset();
    return target;
}

bool EntityView::IsTargetInRange() const {
    const auto target = GetTarget();
    return target && attackRange->IsTargetInRange(*target);
}

bool EntityView::IsFacingTarget() const {
    const auto target = GetTarget();
    const float threshold = IsRangedUnit() ? Configs().RangeFacingAngle() : Configs().MeleeFacingAngle();
    return target && GetTargetFacingAngle() <= threshold && HasLayer(attackRange->TargetLayers(), target->GetLayer());
}

float EntityView::GetSignTargetFacingAngle() const {
    const auto target = GetTarget();
    // A unit that targets itself gets 0 and so passes the angle test in `IsFacingTarget`, wherever
    // its model points.
    if (!target || target == entity) return 0;
    const Pose pose = Model->WorldPose();
    return SignedAngle(target->GetPosition() - pose.position, pose.rotation * kUp);
}

bool EntityView::IsRangedUnit() const {
    return Configs().GetUnitData(EntityType)->CharacterType == CharacterType::Ranged;
}

bool EntityView::IsFullHealth() const {
    return entity->IsFullHealth();
}

void EntityView::OnPauseGame(bool isPaused) {
    _isPause = isPaused;
    // Cleared on pausing and resuming alike, so the speed from before a pause does not come back.
    _rigidbody2D->SetVelocity(Vec2(0));
    animator->SetFloat(GENERAL_SPEED_MULTIPLIER, isPaused ? 0 : 1);
    if (_behaviorTree) _behaviorTree->SetEnabled(!isPaused);
}

void EntityView::OnSetAudioSfx(bool isOn) {
    Sounds::FollowSwitch(idleAudioSource, isOn);
}

void EntityView::StopSounds() {
    Sounds::Stop(hitAudioSource);
    Sounds::Stop(reviveAudioSource);
    Sounds::Stop(idleAudioSource);
}

}  // namespace Game
