/*
 * Checks the pose, state and events an Animator gives when frames are long, speeds change or
 * listeners interfere. The fixture builds a unit with an arm, a flash and a lamp, and gives it a
 * looping Idle and an Attack that leads back to Idle. Each named event is added to _events, which
 * the tests compare as one string.
 */
#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

struct Lamp : Component {
    void SetBrightness(float value) { brightness = value; }
    float brightness = 1;
};

class AnimatorTest : public Testing::EngineTest {
protected:
    AnimatorTest() {
        // Set before the Animator is added: the tests expect these values back when Attack is
        // over.
        _arm.SetLocalPosition({1, 0, 0});
        _flash.SetActive(false);
        AnimationClip attack(1);
        attack.X("Arm", {{0, 0}, {1, 2}}).Active("Flash", 0.25f, 0.75f);
        attack.Property<Lamp>("Arm", {{0, 0}, {1, 1}}, &Lamp::SetBrightness);
        // Added out of order, so the order begin, hit, end must come from their times.
        attack.Event(1, "end").Event(0, "begin").Event(0.5f, "hit");
        _animator = &_unit.Add<Animator>(std::vector<AnimatorState>{
            {.name = "Idle", .clip = AnimationClip(2).Scale("Arm", {{0, 2}}).Event(2, "lap"), .loops = true},
            {.name = "Attack", .clip = attack, .next = "Idle", .speedParameters = {"general", "attack"}}});
        for (const std::string name : {"begin", "hit", "end", "lap"}) {
            _animator->OnEvent(name, [this, name] { _events += name + ' '; });
        }
    }

    // Each of the first four is made from one above it, so their order matters.
    SceneObject& _unit = SceneObject::Create("Unit");
    SceneObject& _arm = _unit.AddChild("Arm");
    SceneObject& _flash = _arm.AddChild("Flash");
    Lamp& _lamp = _arm.Add<Lamp>();
    Animator* _animator;
    std::string _events;
};

TEST_F(AnimatorTest, AFrameThatSpansTheClipRaisesEachEventOnceWithItsPose) {
    _animator->OnEvent("hit", [&] {
        // The pose is that of second 0.5, not of the frame's end: the curve gives 1 there, on top
        // of the resting 1.
        EXPECT_FLOAT_EQ(_arm.LocalPosition().x, 2);
        EXPECT_FLOAT_EQ(_lamp.brightness, 0.5f);
        EXPECT_TRUE(_flash.IsActive());
    });
    RunFrames(1);
    // At this speed a frame of 0.01 seconds covers 5 seconds, far more than the clip's one.
    _animator->SetFloat("attack", 500);
    _animator->SetTrigger("Attack");
    EXPECT_EQ(_animator->CurrentStateLength(), 1);
    RunFrames(1);
    EXPECT_EQ(_events, "begin hit end ");
    EXPECT_EQ(_animator->CurrentState(), "Idle");
    EXPECT_EQ(_arm.LocalPosition().x, 1);
    EXPECT_FALSE(_flash.IsActive());
}

TEST_F(AnimatorTest, SpeedsMultiplyAndZeroHoldsTheClip) {
    _animator->SetTrigger("Attack");
    _animator->SetFloat("attack", 4);
    _animator->SetSpeed(0.5f);
    RunSeconds(0.2f);
    _animator->SetFloat("general", 0);
    RunSeconds(2);
    // 0.2 seconds at 4 * 0.5 reach second 0.4, where the curve gives 0.8 on top of the resting 1.
    EXPECT_NEAR(_arm.LocalPosition().x, 1.8f, 0.001f);
    EXPECT_EQ(_events, "begin ");

    _animator->SetTrigger("Idle");
    // Idle names no speed parameters, so "general" at 0 does not hold it. A sixtieth of a second
    // covers about 6.2 seconds, three laps of two.
    _animator->SetSpeed(370);
    RunFrames(1);
    EXPECT_EQ(_events, "begin lap lap lap ");
}

TEST_F(AnimatorTest, AnEventMayRetrigger) {
    int repeats = 1;
    _animator->OnEvent("hit", [&] {
        // Only the first hit triggers again, and that cuts off the first "end".
        if (repeats-- > 0) _animator->SetTrigger("Attack");
    });
    _animator->SetFloat("attack", 500);
    _animator->SetTrigger("Attack");
    RunFrames(3);
    EXPECT_EQ(_events, "begin hit begin hit end ");
}

TEST_F(AnimatorTest, DeactivatedByAnEventItComesBackAsNew) {
    _animator->OnEvent("hit", [&] { _unit.SetActive(false); });
    _animator->SetFloat("attack", 500);
    _animator->SetInteger("Turning", -1);
    _animator->SetTrigger("Attack");
    RunFrames(2);
    EXPECT_EQ(_events, "begin hit ");

    _unit.SetActive(true);
    // No frame has run yet, so the reset comes with the activation itself.
    EXPECT_EQ(_animator->CurrentState(), "Idle");
    EXPECT_EQ(_animator->GetInteger("Turning"), 0);
    EXPECT_EQ(_arm.LocalPosition().x, 1);
    EXPECT_EQ(_lamp.brightness, 1);
    EXPECT_FALSE(_flash.IsActive());
    RunFrames(1);
    EXPECT_EQ(_arm.LocalScale(), Vec3(2));
}

TEST_F(AnimatorTest, SurvivesMissingStatesAndTargets) {
    _animator->SetTrigger("Dance");
    EXPECT_TRUE(Testing::TestLog().TakeError("Dance"));
    Spawn<Animator>(std::vector<AnimatorState>{{.name = "Idle", .clip = AnimationClip().X("Tail", {{0, 1}})}});
    EXPECT_TRUE(Testing::TestLog().TakeError("Tail"));

    _animator->SetTrigger("Attack");
    // The events go on although the clip has lost its target.
    _arm.Destroy();
    RunSeconds(1.5f);
    EXPECT_EQ(_events, "begin hit end ");
}

}  // namespace
}  // namespace Engine
