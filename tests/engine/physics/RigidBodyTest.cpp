#include "engine/graphics/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Engine {
namespace {

using RigidBodyTest = Testing::PhysicsFixture;
using QueryTest = Testing::PhysicsFixture;

TEST_F(RigidBodyTest, MovesItsObjectUnderAParentAndIsDrawnBetweenSteps) {
    SceneObject& parent = At({5, 5});
    parent.SetLocalScale(2);
    parent.SetLocalRotation(RotationZ(90));
    RigidBody& body = Unit({0, 0});
    body.Object().SetParent(&parent);
    body.SetMass(2);
    body.AddImpulse({10, 0});
    body.SetAngularVelocity(100);
    RunSteps(10);
    _app->Frame(0.005f);
    EXPECT_NEAR(body.Position().x, 1, 0.001f);
    EXPECT_NEAR(AngleZ(body.Object().Rotation()), 20, 0.01f);
    EXPECT_NEAR(body.Object().DrawnPose().position.x, 0.925f, 0.001f);

    body.Object().SetPosition({-3, 0, 0});
    _app->Frame(0.005f);
    EXPECT_NEAR(body.Object().DrawnPose().position.x, -3, 0.001f);
    RunSteps(1);
    EXPECT_NEAR(body.Position().x, -2.9f, 0.001f);
}

TEST_F(RigidBodyTest, KeepsItsMassThroughAResizeAndComesOutOfAPoolAtRest) {
    RigidBody& heavy = Unit({0, 0});
    heavy.SetMass(1000);
    heavy.Object().Get<CircleCollider>()->SetRadius(0.5f);
    heavy.SetVelocity({0, 9});
    heavy.TweenMove({0, 9}, 1);
    heavy.Object().SetActive(false);
    EXPECT_FALSE(Physics::AnyInCircle({0, 0}, 1, kAllLayers));
    heavy.Object().SetPosition({2, 0, 0});
    heavy.Object().SetActive(true);
    EXPECT_TRUE(Physics::AnyInCircle({2.45f, 0}, 0, kAllLayers));

    RigidBody& light = Unit({0, 0});
    light.SetVelocity({5, 0});
    RunSteps(50);
    EXPECT_NEAR(light.Position().x, 1.25f, 0.03f);
    EXPECT_NEAR(glm::distance(heavy.Position(), Vec2(2, 0)), 0, 0.02f);
}

TEST_F(RigidBodyTest, ATweenLeadsItDespiteDragButNotThroughAWall) {
    RigidBody& free = Unit({0, 0});
    RigidBody& blocked = Unit({0, 5});
    Brick({1, 5}, {0.2f, 4});
    free.SetDrag(16);
    free.TweenMove({3, 0}, 0.24f).SetEase(Ease::OutCirc);
    blocked.TweenMove({3, 5}, 0.24f).SetEase(Ease::OutCirc);
    RunSeconds(1);
    EXPECT_NEAR(free.Position().x, 3, 0.001f);
    EXPECT_NEAR(blocked.Position().x, 0.65f, 0.03f);
    EXPECT_EQ(blocked.Velocity(), Vec2(0));
}

TEST_F(RigidBodyTest, FollowsChangesOfLayerAndMatrix) {
    const int ghosts = Layers::Define("Ghosts");
    Layers::SetCollisions(ghosts, 0);
    EXPECT_THROW(Layers::ByName("Ghouls"), std::invalid_argument);
    RigidBody& body = Unit({0, 0});
    Brick({1, 0}, {0.2f, 4});
    Brick({3, 0}, {0.2f, 4});
    const auto push = [&] {
        body.SetVelocity({3, 0});
        RunSteps(25);
        return body.Position().x;
    };
    EXPECT_LT(push(), 1);
    body.Object().SetLayer(ghosts);
    EXPECT_TRUE(Physics::AnyInCircle({0, 0}, 5, Layers::Mask({"Ghosts"})));
    EXPECT_GT(push(), 2);
    Layers::SetCollision(0, ghosts, true);
    EXPECT_LT(push(), 3);
}

TEST_F(RigidBodyTest, ASolidOutlivesTheBodyThatItWasTakenFrom) {
    RigidBody& body = Unit({0, 0});
    SceneObject& arm = body.Object().AddChild("Arm");
    auto& shield = arm.AddChild("Shield").Add<BoxCollider>();
    shield.SetOffset({2, 0});
    arm.SetLocalRotation(RotationZ(90));
    RunSteps(1);
    EXPECT_EQ(&shield.Owner(), &body.Object());
    EXPECT_TRUE(Physics::AnyInCircle({0, 2}, 0, kAllLayers));

    arm.SetParent(nullptr);
    body.Object().Destroy();
    RunSteps(2);
    EXPECT_EQ(shield.AttachedBody(), nullptr);
    EXPECT_TRUE(Physics::AnyInCircle({0, 2}, 0, kAllLayers));
}

TEST_F(QueryTest, RaysHitWhatTheyStartInAndSmallBuffersKeepTheNearest) {
    Brick({6, 0}, {1, 1});
    RigidBody& near = Unit({2, 0});
    BoxCollider& diamond = Brick({4, 0}, {1, 1});
    diamond.Object().SetLocalRotation(RotationZ(45));
    At({1, 0}).Add<CircleCollider>(0.5f, ColliderKind::Trigger);
    RunSteps(1);

    std::array<RayHit, 2> hits;
    ASSERT_EQ(Physics::RayCast({0, 0}, {9, 0}, 10, kAllLayers, hits), 2);
    EXPECT_EQ(hits[0].collider->AttachedBody(), &near);
    EXPECT_FLOAT_EQ(hits[0].distance, 1.75f);
    EXPECT_NEAR(hits[1].point.x, 3.293f, 0.001f);
    EXPECT_FALSE(Physics::AnyOnRay({0, 0}, {1, 0}, 1.7f, kAllLayers));
    EXPECT_FALSE(Physics::AnyOnRay({0, 0}, {1, 0}, 10, 1 << 3));
    EXPECT_TRUE(Physics::AnyOnRay({2.1f, 0}, {1, 0}, 0.05f, kAllLayers));
    EXPECT_TRUE(Physics::AnyOnRay({6, 0}, {0, 0}, 1, kAllLayers));

    std::array<Collider*, 1> found;
    ASSERT_EQ(Physics::OverlapCircle({4.2f, 0}, 3, kAllLayers, found), 1);
    EXPECT_EQ(found[0], &diamond);
    EXPECT_EQ(Physics::OverlapCircleAll({4.2f, 0}, 3, kAllLayers).size(), 3u);
    EXPECT_FALSE(Physics::AnyInCircle({4.6f, 0.6f}, 0.3f, kAllLayers));
}

TEST_F(QueryTest, AColliderIsClickedUnlessTheInterfaceCoversIt) {
    struct Clickable : Component, ColliderClickListener {
        void OnColliderClick() override { ++clicks; }
        int clicks = 0;
    };
    const Camera& camera = Spawn<Camera>();
    const Clickable& unit = Unit({1, 2}).Object().Add<Clickable>();
    const auto clicksAfterTapAt = [&](Vec2 point) {
        App().GetInput().Push({InputEvent::Kind::TouchBegan, camera.WorldToScreen(point)});
        App().GetInput().Push({InputEvent::Kind::TouchEnded, camera.WorldToScreen(point)});
        RunFrames(1);
        return unit.clicks;
    };
    EXPECT_EQ(clicksAfterTapAt({1.3f, 2}), 0);
    EXPECT_EQ(clicksAfterTapAt({1.2f, 2}), 1);
    Spawn<Canvas>().GetRect().AddChild("Popup").Add<Image>();
    EXPECT_EQ(clicksAfterTapAt({1.2f, 2}), 1);
}

}  // namespace
}  // namespace Engine
