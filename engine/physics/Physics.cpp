/*
 * Answers circle and ray questions by letting the physics world propose candidate solids and then
 * testing the exact shape of each. The two searches hand every real hit to a callback whose result
 * says whether to go on: one wrapper stops at the first hit, the other gathers them all, sorts
 * them and cuts the list to size. The gathered hits live in a single launch-wide list, so the
 * public functions copy them out before they return.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Application.h"

namespace Engine::Physics {
namespace {

/// Stands in for an endless ray.
constexpr float kLongestRay = 10000;

/// The hits of the query in progress, kept for their memory.
struct Hits {
    std::vector<RayHit> list;
};

/// `found(hit)` says whether to go on.
template <class Found>
void SearchCircle(Vec2 centre, float radius, LayerMask mask, Found found) {
    // The negated comparison also refuses a radius that is NaN. A refused query finds nothing and
    // does not throw.
    if (!IsFinite(centre) || !(radius >= 0)) return;
    const Shape circle = Shape::Circle(centre, radius);
    PhysicsWorld::Current().ForSolidsIn(circle.Bounds(), mask, [&](Collider& solid) {
        const Shape shape = solid.SimulatedShape();
        // The broad phase also offers solids that are merely near, so a gap above zero skips this
        // one and goes on.
        return Separation(circle, shape) > 0 ||
               found(RayHit{&solid, shape.centre, glm::distance(centre, shape.centre)});
    });
}

template <class Found>
void SearchRay(Vec2 origin, Vec2 direction, float length, LayerMask mask, Found found) {
    if (!IsFinite(origin) || !IsFinite(direction) || !(length >= 0)) return;
    direction = Normalized(direction);
    // An endless length passes the check above, but would give an end point that is infinite or
    // NaN.
    length = std::min(length, kLongestRay);
    PhysicsWorld::Current().ForSolidsAlong(origin, origin + direction * length, mask, [&](Collider& solid) {
        const auto distance = RayDistance(solid.SimulatedShape(), origin, direction, length);
        return !distance || found(RayHit{&solid, origin + direction * *distance, *distance});
    });
}

template <class Search>
bool Any(Search search) {
    bool hasFound = false;
    search([&](const RayHit&) {
        hasFound = true;
        return false;
    });
    return hasFound;
}

/// Valid until the next query.
template <class Search>
std::span<const RayHit> Nearest(std::size_t most, Search search) {
    auto& hits = LaunchState<Hits>().list;
    hits.clear();
    search([&](const RayHit& hit) {
        hits.push_back(hit);
        return true;
    });
    // Distances often tie, as with several shapes that hold the ray's start, all at 0; the
    // instance id then decides the order.
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->InstanceId()); });
    // The cut comes after the sort because candidates arrive in no order of distance, so stopping
    // early could lose the nearest.
    return std::span(hits).first(std::min(most, hits.size()));
}

}  // namespace

bool AnyInCircle(Vec2 centre, float radius, LayerMask mask) {
    return Any([&](auto found) { SearchCircle(centre, radius, mask, found); });
}

int OverlapCircle(Vec2 centre, float radius, LayerMask mask, std::span<Collider*> results) {
    const auto hits = Nearest(results.size(), [&](auto found) { SearchCircle(centre, radius, mask, found); });
    std::ranges::transform(hits, results.begin(), &RayHit::collider);
    return static_cast<int>(hits.size());
}

std::vector<Handle<Collider>> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    const auto hits = Nearest(SIZE_MAX, [&](auto found) { SearchCircle(centre, radius, mask, found); });
    std::vector<Handle<Collider>> colliders(hits.size());
    std::ranges::transform(hits, colliders.begin(), &RayHit::collider);
    return colliders;
}

bool AnyOnRay(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    return Any([&](auto found) { SearchRay(origin, direction, length, mask, found); });
}

int RayCast(Vec2 origin, Vec2 direction, float length, LayerMask mask, std::span<RayHit> results) {
    const auto hits = Nearest(results.size(), [&](auto found) { SearchRay(origin, direction, length, mask, found); });
    std::ranges::copy(hits, results.begin());
    return static_cast<int>(hits.size());
}

}  // namespace Engine::Physics
