/*
 * Dresses an enemy in the current episode's colour and materials, and ignores knock-back where the
 * scene forbids it.
 */
#include "game/battle/views/EnemyView.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "game/core/Core.h"

namespace Game {

void EnemyView::Initialize(std::shared_ptr<Entity> unit) {
    const EpisodeData& episode = Configs().GetEpisodeData(GameData().episode);
    _baseColor = episode.EnemyColor;
    _deadVFX->startColor = episode.EnemyColor;
    for (Renderer* renderer : _renderers) renderer->SetSharedMaterials(episode.Materials);
    // Comes after the colour is set, because the base paints the body with `_baseColor`.
    EntityView::Initialize(std::move(unit));
}

void EnemyView::KnockBack(const Vec3& direction, float force) {
    if (canBeKnockback) EntityView::KnockBack(direction, force);
}

}  // namespace Game
