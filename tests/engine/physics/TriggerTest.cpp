/*
 * Checks that a trigger reports what it meets along the whole path of a step, not just where it
 * ends up. A Sensor next to a trigger collider appends the touched owner's name to a string, so
 * one comparison shows what was touched, how often and in which order. Shoot supplies fast small
 * circles and AddBlade a blade that clips swing by rotating its parent.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/LoopingClip.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace Engine {
namespace {

struct Sensor : Component, TriggerListener {
    void OnTriggerBegin(Collider& other) override {
        touched += other.Owner().Name();
        if (onTouch) onTouch(other);
    }

    std::string touched;
    std::function<void(Collider&)> onTouch;
};

class TriggerTest : public Testing::PhysicsFixture {
protected:
    static Sensor& Shoot(Vec2 from, Vec2 velocity) {
        SceneObject& shot = At(from);
        shot.Add<RigidBody>(BodyType::Kinematic).SetVelocity(velocity);
        shot.Add<CircleCollider>(0.02f, ColliderKind::Trigger);
        return shot.Add<Sensor>();
    }

    /// A thin blade from 1 to 1.4 units above its child "Arm".
    static Sensor& AddBlade(SceneObject& unit) {
        SceneObject& blade = unit.AddChild("Arm").AddChild("Blade");
        blade.SetLocalPosition({0, 1.2f, 0});
        blade.Add<BoxCollider>(Vec2(0.02f, 0.4f), ColliderKind::Trigger);
        return blade.Add<Sensor>();
    }
};

TEST_F(TriggerTest, AFastShotTouchesEverythingOnItsWayOnceAndInOrder) {
    // Targets are created in reverse, so "abc" cannot come from creation order.
    Brick({10.3f, 0}, {0.02f, 1}, "c");
    Unit({9.9f, 0.2f}, "b");
    Brick({9.5f, 0}, {0.02f, 1}, "a");
    Unit({5, 0.3f}, "missed");
    Brick({7, 0}, {1, 1}, "ignored").Object().SetLayer(1);
    Layers::SetCollision(0, 1, false);
    std::vector<Sensor*> shots;
    // At 0.02 s a step a shot moves 1.8 units; twenty starts 0.09 apart spread over that distance,
    // so the targets are met at different points within a step.
    for (int i = 0; i < 20; ++i) shots.push_back(&Shoot({i * 0.09f, 0}, {90, 0}));
    RunSeconds(0.5f);
    for (const Sensor* shot : shots) EXPECT_EQ(shot->touched, "abc");
}

TEST_F(TriggerTest, ATeleportTouchesNothingOnTheWay) {
    Brick({2, 0}, {1, 1}, "a");
    Brick({4, 0}, {1, 1}, "b");
    Sensor& shot = Shoot({0, 0}, {0, 0});
    RunSteps(2);
    // A jump is not a motion: the brick at 2 lies between 0 and 4 but must not be swept.
    shot.Object().SetPosition({4, 0, 0});
    RunSteps(5);
    EXPECT_EQ(shot.touched, "b");

    shot.Object().SetActive(false);
    shot.Object().SetActive(true);
    RunSteps(5);
    EXPECT_EQ(shot.touched, "bb");
}

TEST_F(TriggerTest, AFollowerJustBehindIsNotTouched) {
    Sensor& shot = Shoot({0.3f, 0}, {5, 0});
    // The unit runs over places that the shot has just left, but the gap stays 0.3, so only
    // relative motion may count.
    Unit({0, 0}).SetVelocity({5, 0});
    RunSteps(20);
    EXPECT_EQ(shot.touched, "");
}

TEST_F(TriggerTest, ContactsAreDroppedOnceEitherSideIsGone) {
    using Action = void (*)(SceneObject&);
    const Action pool = [](SceneObject& object) { object.SetActive(false); };
    const Action destroy = [](SceneObject& object) { object.Destroy(); };
    const Action reuse = [](SceneObject& object) {
        object.SetActive(false);
        object.SetPosition({0, 10 * object.InstanceId(), 0});
        object.SetActive(true);
    };
    for (const Action remove : {pool, destroy, reuse}) {
        Relaunch();
        Unit({0.6f, 0}, "a");
        Unit({1.2f, 0}, "b");
        std::string touched;
        Sensor& spent = Shoot({0, 0}, {90, 0});
        // Both shots would pass both units in one step. The first removes "a" and itself on its
        // first touch, which must cancel its contact with "b" and the second shot's with "a".
        spent.onTouch = [&](Collider& other) {
            touched += "1" + other.Owner().Name();
            remove(other.Owner());
            remove(spent.Object());
        };
        Shoot({0, 0}, {90, 0}).onTouch = [&](Collider& other) { touched += "2" + other.Owner().Name(); };
        RunSteps(3);
        EXPECT_EQ(touched, "1a2b");
    }
}

TEST_F(TriggerTest, ASpinningBladeStrikesOnceATurnAtAnySpeed) {
    for (const auto& [turnsASecond, gameSpeed] : {std::pair(1.0f, 1.0f), {10.0f, 4.0f}, {60.0f, 6.0f}}) {
        Relaunch();
        Time::SetScale(gameSpeed);
        // The blade's tip at 1.4 ends 0.2 short of the centre of "x". The next two centres are 0.3
        // beyond the tip and 0.3 inside the blade's inner end.
        Unit({0, -1.6f}, "x");
        Unit({1.7f, 0}, "outside");
        Unit({-0.7f, 0}, "inside");
        SceneObject& unit = Unit({0, 0}, "self").Object();
        const Sensor& blade = AddBlade(unit);
        auto& spin = unit.Add<LoopingClip>("spin", AnimationClip(1).Rotation("Arm", {{0, 0}, {1, 360}}));
        spin.SetSpeed("spin", turnsASecond);
        RunSeconds(2);
        spin.SetSpeed("spin", 0);
        RunSeconds(0.1f);
        EXPECT_EQ(blade.touched, std::string(static_cast<std::size_t>(2 * turnsASecond * gameSpeed), 'x'));
    }
}

TEST_F(TriggerTest, ASwingStrikesEvenWhenOneFrameSwitchesItOnAndOff) {
    Brick({-1.2f, 0}, {0.1f, 0.1f}, "x");
    SceneObject& unit = Unit({0, 0}).Object();
    const Sensor& blade = AddBlade(unit);
    blade.Object().SetActive(false);
    // The blade passes the brick at 90 degrees on the way out and is off for the way back, so an
    // attack strikes once. At speed 500 the whole clip lasts 0.002 s, less than a frame.
    const auto swing = AnimationClip(1).Rotation("Arm", {{0, 0}, {0.5f, 130}, {1, 0}}).Active("Blade", 0.1f, 0.5f);
    auto& animator = unit.Add<Animator>(std::vector<AnimatorState>{{"Idle"}, {"Attack", swing}});
    for (const float speed : {1.0f, 20.0f, 500.0f}) {
        animator.SetSpeed(speed);
        animator.SetTrigger("Attack");
        RunSeconds(1.1f);
    }
    EXPECT_EQ(blade.touched, "xxx");
}

}  // namespace
}  // namespace Engine
