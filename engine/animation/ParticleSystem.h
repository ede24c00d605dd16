#pragma once

#include <memory>

#include "engine/animation/Curve.h"
#include "engine/graphics/Affine.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// What an effect looks like. Lengths are in the space of its object: world units in the field, canvas units on a
/// canvas.
struct ParticleSettings {
    /// Each particle draws its own value between the two.
    struct Range {
        Range(float value) : min(value), max(value) {}
        Range(float low, float high) : min(low), max(high) {}

        float min;
        float max;
    };

    Sprite sprite;
    /// Particles at the start.
    int burst = 0;
    /// Particles a second, for `duration` seconds; or until it is stopped, if it loops.
    float rate = 0;
    float duration = 1;
    bool loops = false;

    Range lifetime = 0.5f;
    /// They start anywhere within this distance of the object.
    float radius = 0;
    /// Degrees from the x axis, so 90 is up.
    Range direction{0, 360};
    Range speed = 0;
    /// Slows the start speed: it falls to about a third in 1 / drag seconds.
    float drag = 0;
    /// Downward acceleration.
    float gravity = 0;
    /// The picture's width.
    Range size = 0.25f;
    /// Degrees at the start, and degrees a second.
    Range rotation = 0;
    Range spin = 0;
    /// Factors over a life that runs from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0, 1}, {0.6f, 1}, {1, 0}};
};

/// Shows a puff or stream of particles that move, turn and scale with its object. In the field it is a renderer like
/// any other; under a canvas it draws at its place in the hierarchy. For an effect of several kinds of particle, put
/// further systems on its children: playing, stopping and copying take those along.
///
/// A particle is worked out from its age when it is drawn, so an effect that nobody draws only counts its time.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(std::shared_ptr<const ParticleSettings> settings) : _settings(std::move(settings)) {}
    explicit ParticleSystem(ParticleSettings settings);

    const ParticleSettings& Settings() const { return *_settings; }

    /// From the beginning, also when it is playing. Does nothing on an inactive object.
    void Play();
    /// Emits no more; the particles live out their time. Deactivation ends them at once.
    void Stop();
    /// Until its last particle, and its children's, has gone.
    bool IsPlaying() const { return _isPlaying; }

    /// A new top-level object with the same effect, colour, material, scale and switches, not turned. It does not play
    /// unless `playOnEnable` is set.
    ParticleSystem& CopyAt(const Vec3& position) const;

    void Draw(DrawList& list) override;

    /// Multiplies the material's base colour. Children keep their own.
    Color startColor = kWhite;
    bool playOnEnable = false;
    /// Destroys the object when the effect has played out; not when deactivation cuts it short.
    bool destroyWhenStopped = false;

private:
    friend class ParticleSystems;
    class OnCanvas;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Halt(); }
    void OnDestroy() override { Halt(); }

    template <class Visit>
    void ForEachChild(Visit visit) const;
    ParticleSystem& CopyOnto(SceneObject& object) const;
    void Halt();
    void Advance(float seconds);
    void DrawParticles(DrawList& list, const Affine& place, float alpha) const;
    void DrawParticle(DrawList& list, const Affine& place, const Color& color, std::int64_t index, float age) const;

    std::shared_ptr<const ParticleSettings> _settings;
    std::uint64_t _seed = 0;
    std::size_t _place = 0;
    double _time = 0;
    double _emitsUntil = 0;
    bool _isPlaying = false;
    bool _isOnCanvas = false;
};

}  // namespace Engine
