// The yardstick: the crowd on bare Box2D, with no engine and no game around it.

#include <box2d/box2d.h>

#include "tools/bench/Cases.h"

namespace Bench {
namespace {

constexpr int kPhysicsRate = 50;

uint16 LayerOf(int side) {
    return static_cast<uint16>(1 << side);
}

// Finds out whether a fixture of the masked layers lies on the ray. Box2D reads -1 as "ignore this
// fixture and go on", and a fraction as "cut the ray off here", so after a hit only nearer
// fixtures are still reported.
struct LayerRay : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float fraction) override {
        if (!(fixture->GetFilterData().categoryBits & mask)) return -1;
        isHit = true;
        return fraction;
    }

    uint16 mask = 0;
    bool isHit = false;
};

class BareCrowd {
public:
    explicit BareCrowd(int count) {
        for (int index = 0; index < count; ++index) Spawn(index);
    }

    // Runs the steps that are due by this frame. The division rounds down: frame 1 gives 50 / 60 =
    // 0 steps, frame 2 reaches 1 and frame 6 reaches 5, so 3600 frames make 3000 steps.
    void Frame() {
        for (++_frame; _step < _frame * kPhysicsRate / kFrameRate; ++_step) {
            for (int index = 0; Unit & unit : _units) {
                const bool isDue = (_step + index++) % Walker::kRetargetSteps == 0;
                if (!unit.target || isDue) unit.target = NearestOpponent(unit);
                Steer(unit);
            }
            // Comes after the loop, so that all units steer by the same positions. The 8 and 3 are
            // velocity and position iterations.
            _world.Step(1.0f / kPhysicsRate, 8, 3);
        }
    }

    void Report(benchmark::State& state) const { _rays.Report(state); }

private:
    struct Unit {
        b2Body* body;
        int side;
        b2Body* target = nullptr;
    };

    void Spawn(int index) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position.Set(StartOf(index).x, StartOf(index).y);
        definition.linearDamping = Walker::kDrag;
        definition.fixedRotation = true;
        // A blocked unit has no velocity, and Box2D would otherwise put it to sleep and skip its
        // work.
        definition.allowSleep = false;
        b2CircleShape circle;
        circle.m_radius = Walker::kRadius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        // Box2D derives mass from density and area: 2 / (pi * 0.0625) is about 10.2, which gives
        // the body a mass of 2.
        fixture.density = Walker::kMass / (b2_pi * Walker::kRadius * Walker::kRadius);
        // Serves the ray only. The filter's mask keeps its default, so units collide with both
        // sides.
        fixture.filter.categoryBits = LayerOf(SideOf(index));

        b2Body* body = _world.CreateBody(&definition);
        body->CreateFixture(&fixture);
        _units.push_back({body, SideOf(index)});
        _sides[SideOf(index)].push_back(body);
    }

    b2Body* NearestOpponent(const Unit& unit) const {
        b2Body* nearest = nullptr;
        float best = b2_maxFloat;
        for (b2Body* other : _sides[1 - unit.side]) {
            const float distance = b2DistanceSquared(unit.body->GetPosition(), other->GetPosition());
            if (distance < best) {
                best = distance;
                nearest = other;
            }
        }
        return nearest;
    }

    void Steer(const Unit& unit) {
        const b2Vec2 from = unit.body->GetPosition();
        b2Vec2 direction = unit.target->GetPosition() - from;
        LayerRay ray;
        ray.mask = LayerOf(1 - unit.side);
        // `Normalize` returns the former length, and 0 for one too short to have a direction. No
        // ray is cast then, but it still counts as a miss, so the tally grows by one for each unit
        // and step.
        if (direction.Normalize() > 0) _world.RayCast(&ray, from, from + Walker::kReach * direction);
        unit.body->SetLinearVelocity(_rays.Count(ray.isHit) ? b2Vec2_zero : Walker::kSpeed * direction);
    }

    // Owns the bodies. `_units` and `_sides` only point to them.
    b2World _world{b2Vec2_zero};
    std::vector<Unit> _units;
    std::array<std::vector<b2Body*>, 2> _sides;
    RayTally _rays;
    int _frame = 0;
    int _step = 0;
};

BENCHMARK(TimeFrames<BareCrowd>)->Name("Floor")->Apply(EachSize);

}  // namespace
}  // namespace Bench
