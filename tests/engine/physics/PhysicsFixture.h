#pragma once

#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"

namespace Testing {

class PhysicsFixture : public EngineTest {
protected:
    static Engine::SceneObject& At(Engine::Vec2 position, std::string name = "Thing") {
        auto& object = Engine::SceneObject::Create(std::move(name));
        object.SetPosition({position, 0});
        return object;
    }

    /// A dynamic circle half a unit across.
    static Engine::RigidBody& Unit(Engine::Vec2 position, std::string name = "Unit") {
        auto& object = At(position, std::move(name));
        object.Add<Engine::CircleCollider>(0.25f);
        return object.Add<Engine::RigidBody>();
    }

    static Engine::BoxCollider& Brick(Engine::Vec2 position, Engine::Vec2 size, std::string name = "Brick") {
        return At(position, std::move(name)).Add<Engine::BoxCollider>(size);
    }

    void RunSteps(int count) {
        for (int i = 0; i < count; ++i) _app->Frame(Engine::Time::kPhysicsStep);
    }
};

}  // namespace Testing
