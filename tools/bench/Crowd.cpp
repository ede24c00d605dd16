// The floor's work through the engine: an object and a component for each unit, with a sprite and a label.

#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "engine/physics/Physics.h"
#include "tools/bench/Cases.h"
#include "tools/playtest/Session.h"

namespace Bench {
namespace {

/// What the units of one crowd share.
struct Field {
    std::array<std::vector<SceneObject*>, 2> sides;
    std::array<int, 2> layers{};
    RayTally rays;
};

// Steers in `OnPhysicsStep` and does the visible work, the model's turn and the label's seconds,
// in `OnUpdate`. `Spawn` sets the three pointers after adding the component, so they are null
// until then and must be set before the first step.
class CrowdUnit final : public Component {
public:
    CrowdUnit(Field& field, int index) : _field(field), _index(index) {}

    RigidBody* body = nullptr;
    SceneObject* model = nullptr;
    WorldText* label = nullptr;

private:
    void OnPhysicsStep() override {
        const Vec2 from = body->Position();
        // The index staggers the searches: unit 0 is due at steps 0 and 25, unit 1 at 24 and 49.
        // On the first step no unit has a target yet, so each one searches.
        const bool isDue = (_steps++ + _index) % Walker::kRetargetSteps == 0;
        if (!_target || isDue) _target = NearestOpponent(from);

        const Vec2 direction = Normalized(Vec2(_target->Position()) - from);
        // Only the other side's bit is set, so units of the same side do not stop each other.
        const LayerMask opponents = 1 << _field.layers[1 - SideOf(_index)];
        const bool isBlocked = _field.rays.Count(Physics::AnyOnRay(from, direction, Walker::kReach, opponents));
        body->SetVelocity(isBlocked ? Vec2(0) : direction * Walker::kSpeed);
    }

    void OnUpdate() override {
        if (_target) model->SetUp(_target->Position() - Object().Position());
        // New text comes at frames 60, 120 and so on, once in a game second.
        if (++_frames % kFrameRate == 0) label->SetText(std::to_string(_frames / kFrameRate));
    }

    // Compares squared lengths, which sort like lengths and need no root. The caller uses the
    // result unchecked, so the other side must have a unit, which takes a count of at least two.
    SceneObject* NearestOpponent(Vec2 from) const {
        SceneObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (SceneObject* other : _field.sides[1 - SideOf(_index)]) {
            const Vec2 offset = Vec2(other->Position()) - from;
            if (const float distance = glm::dot(offset, offset); distance < best) {
                best = distance;
                nearest = other;
            }
        }
        return nearest;
    }

    Field& _field;
    int _index;
    Handle<SceneObject> _target;
    int _steps = 0;
    int _frames = 0;
};

void Spawn(Field& field, int index) {
    SceneObject& object = SceneObject::Create("Unit");
    object.SetPosition(Vec3(StartOf(index), 0));
    object.SetLayer(field.layers[SideOf(index)]);
    field.sides[SideOf(index)].push_back(&object);

    auto& unit = object.Add<CrowdUnit>(field, index);
    unit.body = &object.Add<RigidBody>();
    unit.body->SetMass(Walker::kMass);
    unit.body->SetDrag(Walker::kDrag);
    object.Add<CircleCollider>(Walker::kRadius);
    unit.model = &object.AddChild("Model");
    unit.model->Add<SpriteRenderer>(Sprite::Load("units/A1_Spear/body"));
    unit.label = &object.AddChild("Label").Add<WorldText>();
}

class Crowd {
public:
    explicit Crowd(int count) {
        _field.layers = {Layers::Define("Lower"), Layers::Define("Upper")};
        for (int index = 0; index < count; ++index) Spawn(_field, index);
    }

    void Frame() { _session.RunFrames(1); }
    void Report(benchmark::State& state) const { _field.rays.Report(state); }

private:
    // The units keep a reference to the field. Declared before the session, it is destroyed after
    // it. Both exist before the constructor's body creates the first object.
    Field _field;
    Playtest::Session _session{{.scenes = {{"Empty", [](SceneObject&) {}}}}};
};

BENCHMARK(TimeFrames<Crowd>)->Name("Crowd")->Apply(EachSize);

}  // namespace
}  // namespace Bench
