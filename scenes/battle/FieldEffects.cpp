/*
 * Makes the field's particle effects from settings that all copies share. `Wave`, `Spray` and
 * `Rise` turn a few numbers into settings, `Library` keeps the results, and the `Add` functions
 * hang systems that use them on the given parent. Colour and drawing depth are set on the system
 * instead, so the same settings can serve several effects, as the dust does for arrivals and
 * bursts. Where an effect has several parts, the others are children of the returned system.
 */
#include "scenes/battle/FieldEffects.h"

#include "engine/scene/Application.h"
#include "scenes/battle/FieldParts.h"

namespace Scenes::FieldEffects {
namespace {

using Settings = std::shared_ptr<const ParticleSettings>;

constexpr Color kGold = Color::Hex(0xFFD84D);
constexpr Color kHealingGreen = Color::Hex(0x7DFF9C);

Settings Share(ParticleSettings settings) {
    return std::make_shared<const ParticleSettings>(std::move(settings));
}

/// One picture that swells to its size and fades.
Settings Wave(std::string_view sprite, float size, float seconds) {
    // The ripple, of size 1.1, starts at 0.3 of that, which is 0.33, and reaches 0.88 of it, about
    // 0.97, after 0.35 × 0.4 = 0.14 seconds. The rest of its life goes mostly into fading.
    return Share({.sprite = Sprite::Load(sprite),
                  .burst = 1,
                  .lifetime = seconds,
                  .size = size,
                  .sizeOverLife = {{0, 0.3f}, {0.35f, 0.88f}, {1, 1}},
                  .alphaOverLife = {{0, 0.9f}, {0.4f, 0.7f}, {1, 0}}});
}

/// Pieces that fly outward, slow down about that far away, and shrink to nothing.
Settings Spray(std::string_view sprite, int count, float size, float distance, float seconds) {
    // With drag in proportion to speed, a piece covers at most speed / drag, so a start speed of
    // distance × drag brings it to rest near `distance`. The factor 3 leaves about 5% of the speed
    // at the end of the longest life. For the dust, 0.55 away in 0.5 seconds, drag is 6 and the
    // speeds run from about 1.8 to 3.3.
    const float drag = 3 / seconds;
    return Share({.sprite = Sprite::Load(sprite),
                  .burst = count,
                  .lifetime = {seconds * 0.7f, seconds},
                  .radius = distance * 0.15f,
                  .speed = {distance * drag * 0.55f, distance * drag},
                  .drag = drag,
                  .size = {size * 0.7f, size * 1.15f},
                  .rotation = {0, 360},
                  .spin = {-320, 320},
                  .sizeOverLife = {{0, 0.7f}, {0.15f, 1}, {0.65f, 0.85f}, {1, 0}},
                  .alphaOverLife = {{0, 1}}});
}

/// Pieces that drift upward.
Settings Rise(std::string_view sprite, int count, float size) {
    // Directions lie within ten degrees of straight up, and the fastest, longest-lived piece rises
    // at most 1.2 × 0.75 = 0.9 units.
    return Share({.sprite = Sprite::Load(sprite),
                  .burst = count,
                  .lifetime = {0.5f, 0.75f},
                  .radius = 0.32f,
                  .direction = {80, 100},
                  .speed = {0.6f, 1.2f},
                  .size = {size * 0.75f, size * 1.1f},
                  .sizeOverLife = {{0, 0}, {0.2f, 1}, {1, 0.7f}}});
}

/// Every copy of an effect shares these.
struct Library {
    Settings dust = Spray("particles/puff", 7, 0.3f, 0.55f, 0.5f);
    Settings ripple = Wave("particles/ring", 1.1f, 0.4f);
    Settings shards = Spray("particles/shard", 11, 0.22f, 0.85f, 0.65f);
    Settings flash = Wave("particles/blast", 0.95f, 0.28f);
    Settings crosses = Rise("particles/plus", 4, 0.24f);
    Settings stars = Rise("particles/star", 9, 0.28f);
    Settings halo = Wave("particles/ring", 1.7f, 0.7f);
    Settings sparks = Spray("particles/spark", 4, 0.17f, 0.26f, 0.22f);
    // The blast and its rim have size 1, so an owner can use the width it wants as the scale.
    Settings blast = Wave("particles/blast", 1, 0.4f);
    Settings blastRim = Wave("particles/ring", 1, 0.45f);
    Settings blastSparks = Spray("particles/spark", 9, 0.13f, 0.55f, 0.45f);
};

const Library& Shared() {
    return LaunchState<Library>();
}

ParticleSystem& AddSystem(SceneObject& parent, std::string name, const Settings& settings, const Color& color = kWhite,
                          Depth depth = Depth::Effect) {
    auto& system = parent.AddChild(std::move(name)).Add<ParticleSystem>(settings);
    system.startColor = color;
    system.sortingOrder = static_cast<int>(depth);
    return system;
}

}  // namespace

ParticleSystem& AddArrival(SceneObject& parent) {
    auto& dust = AddSystem(parent, "Arrival", Shared().dust, kWhite.WithAlpha(0.85f), Depth::Trail);
    AddSystem(dust.Object(), "Ripple", Shared().ripple, kWhite, Depth::Trail);
    // Starts the dust whenever its object is enabled, without a call from the owner; the other
    // effects here leave this setting alone.
    dust.playOnEnable = true;
    return dust;
}

// The shards take the default depth and so lie over the flash, which lies over the dust. Only the
// shards are returned, so a caller that colours the result leaves flash and dust white.
ParticleSystem& AddBurst(SceneObject& parent) {
    auto& shards = AddSystem(parent, "Burst", Shared().shards);
    AddSystem(shards.Object(), "Flash", Shared().flash, kWhite, Depth::Shot);
    AddSystem(shards.Object(), "Dust", Shared().dust, kWhite.WithAlpha(0.85f), Depth::Trail);
    return shards;
}

ParticleSystem& AddHealing(SceneObject& parent) {
    auto& crosses = AddSystem(parent, "Healing", Shared().crosses, kHealingGreen);
    AddSystem(crosses.Object(), "Ripple", Shared().ripple, kHealingGreen, Depth::Trail);
    return crosses;
}

ParticleSystem& AddRevival(SceneObject& parent) {
    auto& stars = AddSystem(parent, "Revival", Shared().stars, kGold);
    AddSystem(stars.Object(), "Halo", Shared().halo, kGold, Depth::Trail);
    return stars;
}

ParticleSystem& AddSparks(SceneObject& parent) {
    return AddSystem(parent, "Sparks", Shared().sparks, Color::Hex(0xFFF3B0));
}

ParticleSystem& AddBlast(SceneObject& parent) {
    auto& blast = AddSystem(parent, "Blast", Shared().blast, kWhite, Depth::Shot);
    AddSystem(blast.Object(), "Rim", Shared().blastRim);
    AddSystem(blast.Object(), "Sparks", Shared().blastSparks);
    return blast;
}

}  // namespace Scenes::FieldEffects
