#pragma once

#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0};
    float distance = 0;
};

/// Questions about the active solid colliders on the layers of a mask, in world space. Results come nearest first, and
/// a buffer that is too small keeps the nearest. Raw pointers hold until the end of the frame.
namespace Physics {

bool AnyInCircle(Vec2 centre, float radius, LayerMask mask);
/// Returns how many it wrote.
int OverlapCircle(Vec2 centre, float radius, LayerMask mask, std::span<Collider*> results);
std::vector<Handle<Collider>> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask);

// The direction may have any length. A ray hits a shape that it starts in, at distance 0, even without a direction.
bool AnyOnRay(Vec2 origin, Vec2 direction, float length, LayerMask mask);
/// Returns how many it wrote.
int RayCast(Vec2 origin, Vec2 direction, float length, LayerMask mask, std::span<RayHit> results);

}  // namespace Physics
}  // namespace Engine
