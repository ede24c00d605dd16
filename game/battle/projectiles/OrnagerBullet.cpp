/*
 * Flies a rock by moving it along a curve frame by frame, without its rigid body, and then bursts
 * it. Launch turns distance and speed into a duration, and Fly runs the arc, the blast, the sound
 * and the return to the pool in that order.
 */
#include "game/battle/projectiles/OrnagerBullet.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/battle/effects/Sounds.h"
#include "game/battle/entities/Bullet.h"
#include "game/core/Core.h"
#include "game/core/util/BezierUtils.h"
#include "game/core/util/MyUtils.h"

namespace Game {

void OrnagerBullet::OnFirstFrame() {
    _areaDamageVFX->startColor = Configs().GetEpisodeData(GameData().episode).EnemyColor;
    if (_impactAudioSource) Sounds::Park(_impactAudioSource->Object());
}

void OrnagerBullet::OnDestroy() {
    if (_impactAudioSource) _impactAudioSource->Object().Destroy(1);
}

Routine OrnagerBullet::DespawnBulletDelay() {
    co_await NextFrame();
}

void OrnagerBullet::Launch() {
    const float speed = _bulletData->Speed();
    const float distance = glm::length(Vec2(_targetPosition - Object().Position()));
    // A speed of zero would divide by zero. A duration of 0 skips the arc, and the rock lands at
    // once.
    StartRoutine(Fly(speed > 0 ? distance / speed : 0));
}

Routine OrnagerBullet::Fly(float duration) {
    const Vec3 start = Object().Position();
    // This is the curve's control point, which the rock never reaches. Halfway along it has risen
    // by half of that, so a _maxHeigh of 3 lifts it by 1.5.
    const Vec3 crest = (start + _targetPosition) / 2.0f - kForward * _maxHeigh;
    for (float time = 0; time < duration;) {
        const float progress = time / duration;
        Object().SetPosition(BezierUtils::EvaluateQuadraticBezier(start, crest, _targetPosition, progress));
        const Quat tumble = glm::angleAxis(rotateSpeed * Time::Delta() * kDegToRad, kRight);
        // Normalizing keeps rounding errors from building up over many small turns.
        _rockAxis->SetLocalRotation(glm::normalize(_rockAxis->LocalRotation() * tumble));
        _rockRoot->SetLocalScale(MyUtils::Lerp3(1, 1.5f, 1, progress));
        time += Time::Delta();
        co_await NextFrame();
    }
    // The loop ends before progress is drawn at 1, so the last step onto the mark is made here.
    Object().SetPosition(_targetPosition);
    _rockRoot->SetLocalScale(1);

    // The wait matters: Despawn must not come before the blast has dealt its damage.
    co_await Blast(_targetPosition, false);
    Sounds::Play(_impactAudioSource);
    Despawn();
}

}  // namespace Game
