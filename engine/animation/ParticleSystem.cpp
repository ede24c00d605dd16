/*
 * Draws particle effects without storing any particle. A playing system keeps a seed, its time and
 * the moment its emission ends; `DrawParticles` finds from these which indices may be alive, and
 * `DrawParticle` rebuilds each one from its index and age. The launch's shared list advances the
 * playing systems in the particle phase, until the last particle and the children are done.
 * Drawing comes either through `Draw` or, under a canvas, through an `OnCanvas` graphic, and the
 * flag set in `OnCreate` keeps it from happening twice.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/Application.h"
#include "engine/scene/RunningList.h"
#include "engine/scene/Template.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// The launch's playing effects.
class ParticleSystems {
public:
    ParticleSystems() {
        App().On(Phase::Particles).Add([this] {
            playing.ForEach([seconds = Time::Delta()](ParticleSystem& system) { system.Advance(seconds); });
        });
    }

    RunningList<ParticleSystem> playing;
    /// Apart from the game's random source, so that effects never change a battle.
    Random seeds{0x5EED};
};

/// Stands in for the system among the graphics of a canvas.
class ParticleSystem::OnCanvas final : public Graphic {
public:
    explicit OnCanvas(ParticleSystem& system) : _system(&system) {}

    Color GetColor() const override { return _system->startColor; }
    void SetColor(const Color& color) override { _system->startColor = color; }
    void Draw(DrawList& list, const Affine& place, float groupAlpha) override {
        // Through a handle, since the system may be gone before this graphic is.
        if (_system && _system->_isPlaying) _system->DrawParticles(list, place, groupAlpha);
    }

private:
    Handle<ParticleSystem> _system;
};

template <class Visit>
void ParticleSystem::ForEachChild(Visit visit) const {
    for (const SceneObject* child : Object().Children()) {
        if (auto* system = child->Get<ParticleSystem>()) visit(*system);
    }
}

ParticleSystem::ParticleSystem(ParticleSettings settings)
    : ParticleSystem(std::make_shared<const ParticleSettings>(std::move(settings))) {}

void ParticleSystem::Play() {
    // Not `IsRunning`: another component's `OnEnable` may play it just before its own.
    if (!IsEnabled() || !Object().IsActiveInHierarchy()) return;
    auto& systems = LaunchState<ParticleSystems>();
    // A replay finds the flag set and stays listed once; only its seed, time and end of emission
    // start afresh.
    if (!std::exchange(_isPlaying, true)) systems.playing.Add(*this, _place);
    _seed = systems.seeds.Next();
    _time = 0;
    _emitsUntil = _settings->loops ? std::numeric_limits<double>::infinity() : _settings->duration;
    // Without a rate there is only the burst, so even a looping system ends once `lifetime.max`
    // has passed.
    if (_settings->rate <= 0) _emitsUntil = 0;
    ForEachChild([](ParticleSystem& child) { child.Play(); });
}

void ParticleSystem::Stop() {
    // The minimum keeps an end that has already passed, so a late or second call does not prolong
    // the effect.
    _emitsUntil = std::min(_emitsUntil, _time);
    ForEachChild([](ParticleSystem& child) { child.Stop(); });
}

ParticleSystem& ParticleSystem::CopyAt(const Vec3& position) const {
    const auto recipe = [this](SceneObject& root) -> ParticleSystem& {
        // The copy has no parent to scale it, so it takes the world scale as its local one.
        root.SetLocalScale(Object().WorldPose().scale);
        root.SetName(Object().Name());
        return CopyOnto(root);
    };
    return Instantiate(recipe, position, kNoRotation);
}

void ParticleSystem::Draw(DrawList& list) {
    if (!_isPlaying || _isOnCanvas) return;
    list.SetOrder(DrawLayer::World, sortingOrder);
    DrawParticles(list, Affine::Of(Object().DrawnPose()), 1);
}

void ParticleSystem::OnCreate() {
    // Decided once, at creation; moving the object under or out of a canvas later does not change
    // how it draws.
    _isOnCanvas = Object().GetInParents<RectTransform>() != nullptr;
    if (_isOnCanvas) Object().Add<OnCanvas>(*this);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Halt() {
    // Both `OnDisable` and `OnDestroy` come here, so only the call that clears the flag may take
    // the system off the list.
    if (std::exchange(_isPlaying, false)) LaunchState<ParticleSystems>().playing.Remove(_place);
}

// Copies the tree of systems level by level. The settings are shared, not copied, and a child
// without a system is left out together with all below it.
ParticleSystem& ParticleSystem::CopyOnto(SceneObject& object) const {
    auto& copy = object.Add<ParticleSystem>(_settings);
    copy.SetSharedMaterial(SharedMaterial());
    copy.sortingOrder = sortingOrder;
    copy.startColor = startColor;
    copy.playOnEnable = playOnEnable;
    copy.destroyWhenStopped = destroyWhenStopped;
    ForEachChild([&](const ParticleSystem& child) {
        SceneObject& part = object.AddChild(child.Object().Name());
        part.SetLocalPosition(child.Object().LocalPosition());
        part.SetLocalRotation(child.Object().LocalRotation());
        part.SetLocalScale(child.Object().LocalScale());
        child.CopyOnto(part);
    });
    return copy;
}

void ParticleSystem::Advance(float seconds) {
    _time += seconds;
    // A particle born last can live this long: with a duration of 1 and lifetimes up to 0.5 the
    // effect ends at 1.5. While a loop's end is infinite, this always returns.
    if (_time < _emitsUntil + _settings->lifetime.max) return;
    bool waitsForChild = false;
    // Destroying the object earlier would cut off children that still play. The test is repeated
    // each frame until they are done.
    ForEachChild([&](const ParticleSystem& child) { waitsForChild |= child._isPlaying; });
    if (waitsForChild) return;
    Halt();
    if (destroyWhenStopped) Object().Destroy();
}

void ParticleSystem::DrawParticles(DrawList& list, const Affine& place, float alpha) const {
    const ParticleSettings& settings = *_settings;
    if (!settings.sprite) return;
    const Color color = startColor * Tint() * kWhite.WithAlpha(alpha);

    if (_time < settings.lifetime.max) {
        // The burst takes indices from -1 down and the stream those from 0 up, so no two particles
        // share a seed.
        for (int i = 1; i <= settings.burst; ++i) DrawParticle(list, place, color, -i, static_cast<float>(_time));
    }
    if (settings.rate <= 0) return;
    // Particle i is born at i / rate. At rate 10, time 2.03 and lifetimes up to 0.5, this runs
    // from 15 to 20: 15 was born at 1.5 and is dropped by its age, 20 was born at 2.0.
    const auto oldest = static_cast<std::int64_t>(std::max(0.0, _time - settings.lifetime.max) * settings.rate);
    const auto emitted = static_cast<std::int64_t>(std::ceil(std::min(_time, _emitsUntil) * settings.rate));
    for (std::int64_t i = oldest; i < emitted; ++i) {
        DrawParticle(list, place, color, i, static_cast<float>(_time - static_cast<double>(i) / settings.rate));
    }
}

void ParticleSystem::DrawParticle(DrawList& list, const Affine& place, const Color& color, std::int64_t index,
                                  float age) const {
    const ParticleSettings& settings = *_settings;
    // Seeded anew at each drawing, so a particle gets the same values in every frame. This holds
    // only while the picks below keep their order and do not depend on age.
    Random random(Random(_seed + static_cast<std::uint64_t>(index)).Next());
    const auto pick = [&random](ParticleSettings::Range range) { return random.Range(range.min, range.max); };

    const float life = age / pick(settings.lifetime);
    // Drops particles that have outlived their own pick, and also the NaN of age 0 over lifetime
    // 0.
    if (!(life < 1)) return;
    const float heading = pick(settings.direction) * kDegToRad;
    // The start speed fades exponentially, and this is its integral. With drag 2 a particle has
    // come 0.32 times its speed after half a second, and never gets beyond 0.5 times. Without drag
    // the formula would divide by 0.
    const float coasting = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    Vec2 position = Vec2(std::cos(heading), std::sin(heading)) * (pick(settings.speed) * coasting);
    position += random.InsideUnitCircle() * settings.radius;
    position.y -= settings.gravity * age * age / 2;
    float degrees = pick(settings.rotation);
    degrees += pick(settings.spin) * age;
    // Dividing by the sprite's width turns a wanted width into a scale: 0.5 for a sprite 2 wide
    // gives 0.25.
    const float scale = pick(settings.size) * settings.sizeOverLife.Evaluate(life) / settings.sprite.Size().x;

    list.DrawSprite(settings.sprite, place * Affine::At(position, degrees, Vec2(scale)), settings.sprite.Bounds(),
                    color.WithAlpha(color.a * settings.alphaOverLife.Evaluate(life)));
}

}  // namespace Engine
