/*
 * Runs a brick from its creation to its break. OnCreate scales its health to the level, registers
 * it and moves its sound out; TakeDamage then lowers the health and either shows the hit or calls
 * Dead. Dead pays the reward and hands the brick to the registry for removal, while Destroy takes
 * it away without pay. Both set the gone flag, after which hits are ignored.
 */
#include "game/battle/entities/Brick.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TweenSequence.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/NumberText.h"
#include "engine/graphics/WorldText.h"
#include "engine/physics/Collider.h"
#include "game/battle/effects/Effects.h"
#include "game/battle/effects/Sounds.h"
#include "game/core/Core.h"
#include "game/core/util/MyUtils.h"

namespace Game {

void Brick::Reset() {
    const auto children = Object().Children();
    // The check comes before any reference is changed.
    if (children.size() < 3) throw std::logic_error(Object().Path() + " needs three children");
    _brickGraphicTransform = children[0];
    vfxDestroy = children[1]->Get<ParticleSystem>();
    txtHealth = children[2]->Get<WorldText>();
    _collider2D = Object().Get<BoxCollider>();
}

void Brick::OnCreate() {
    EventDispatcher().AddListener(EventName::SHOW_REAL_HEALTH, this, &Brick::OnShowRealHealth);
    EventDispatcher().AddListener(EventName::SET_AUDIO_SFX, this, &Brick::OnSetAudioSfx);
    startScale = _brickGraphicTransform->LocalScale();
    // The instance id keeps one brick's hit from killing another's tween.
    _hitTweenId = fmt::format("{}{}", TWEEN_TAKE_DAMAGE, GetID());
    SetUpHealth();
    GameData().AddEntity(GetID(), *this);
    vfxDestroy->destroyWhenStopped = true;
    SetUpColors();
    Sounds::ParkRootOf(_hitAudioSource);
}

void Brick::OnDestroy() {
    EventDispatcher().RemoveListenersOf(this);
    GameData().ForgetEntity(GetID());
    Sounds::RetireRootOf(_hitAudioSource);
}

void Brick::SetUpHealth() {
    // Episode and level count from one here but from zero in the call: episode 1, level 3 asks for
    // 0 and 2.
    baseHealth = GameConfigs::GetEnemyLevelStat(GameData().episode - 1, GameData().level - 1, baseHealth);
    // Must precede ShowHealth, which reads the current health when exact numbers are on.
    _currentHealth = _maxHealth = baseHealth;
    // The fraction is dropped, so a health of 12.7 pays 12.
    Money = TruncateToInt(baseHealth);
    const int shown = ShownHealth(baseHealth);
    ShowHealth(shown, MyUtils::ToKM(shown));
}

void Brick::SetUpColors() {
    const EpisodeData& episode = Configs().GetEpisodeData(GameData().episode);
    _baseColor = episode.EnemyColor;
    _renderer->SetSharedMaterials(episode.Materials);
    vfxDestroyRenderer->SetSharedMaterial(episode.Materials.front());
}

void Brick::TakeDamage(float damage, bool) {
    if (_isGone) return;
    Sounds::Play(_hitAudioSource);
    Tweens::Kill(_hitTweenId);
    _currentHealth -= damage;
    const int shown = ShownHealth(_currentHealth);
    ShowHealth(shown, std::to_string(shown));
    if (_currentHealth <= 0) {
        _currentHealth = 0;
        Dead(true);
        return;
    }
    // Ends the flash of the last hit, which would otherwise set the colour against the new one.
    StopAllRoutines();
    StartRoutine(FlashWhite(_renderer, _baseColor));
    Squash();
}

void Brick::Squash() {
    SceneObject& graphic = *_brickGraphicTransform;
    // A killed tween may have left the graphic part way down; without this, quick hits would start
    // from a shrunken size.
    graphic.SetLocalScale(startScale);
    TweenSequence(*this)
        .Append(Tweens::Scale(graphic, startScale * 0.8f, 0.1f))
        .Append(Tweens::Scale(graphic, startScale, 0.05f))
        .SetId(_hitTweenId);
}

void Brick::Dead(bool hasEffect) {
    // A second call returns here, so the reward is paid once.
    if (std::exchange(_isGone, true)) return;
    Tweens::Kill(_hitTweenId);
    GameData().AddCash(Money, false, false);
    GameData().AddCrown(Money, false);
    _collider2D->SetEnabled(false);
    txtHealth->Object().SetActive(false);
    if (hasEffect) {
        // Out of the brick, the burst can finish after the brick has gone; it was set to destroy
        // itself when it stops.
        vfxDestroy->Object().SetParent(nullptr);
        vfxDestroy->Play();
    }
    // Comes last, as the registry calls Destroy on what it removes.
    GameData().RemoveEntity(GetID(), false);
}

void Brick::Destroy() {
    // The field may be cleared without Dead; setting the flag here keeps a late hit from paying
    // out.
    _isGone = true;
    _collider2D->SetEnabled(false);
    Object().Destroy();
}

float Brick::GetColliderRadius() const {
    return _collider2D->Size().x / 2;
}

void Brick::ShowHealth(int number, std::string_view text) {
    txtHealth->SetText(text);
    // Three digits need the smaller size: 99 gets 4, 100 gets 3.
    txtHealth->SetFontSize(number < 100 ? 4 : 3);
    if (GameData().isShowRealHealth) OnShowRealHealth();
}

void Brick::OnShowRealHealth() {
    txtHealth->SetText(FormatNumber(_currentHealth, "0.0#"));
}

void Brick::OnSetAudioSfx(bool isOn) {
    Sounds::FollowSwitch(_hitAudioSource, isOn);
}

}  // namespace Game
