/*
 * Drives tweens and sequences through fixed frame steps and checks both the values they set and
 * the order of their callbacks. The fixture's tweens write to one shared number, and each callback
 * adds a letter to one shared string, so a single comparison shows what ran, how often and in
 * which order. Most expected values are points on a straight line, because the fixture's own
 * tweens use a linear ease.
 */
#include "engine/animation/Tweens.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public Testing::EngineTest {
protected:
    /// In steps that floats hold exactly.
    void Run(float seconds) {
        for (; seconds > 0; seconds -= 0.0625f) _app->Frame(0.0625f);
    }
    // The setter writes to the fixture and the owner is the shared object, so killing the tweens
    // of that object ends these as well.
    Tween To(float end, float duration) {
        return Tweens::Value(
                   _object, [this] { return _value; }, [this](float value) { _value = value; }, end, duration)
            .SetEase(Ease::Linear);
    }
    Tween::Callback Note(char letter) {
        return [this, letter] { _notes += letter; };
    }

    SceneObject& _object = SceneObject::Create("Tweened");
    float _value = 0;
    std::string _notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Tweens::LocalMoveY(_object, 0.1f, 1).SetDelay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    Run(0.25f);
    _object.SetLocalPosition({3, 4.1f, 0});
    EXPECT_EQ(_notes, "");
    // One second has passed, half of it delay, so the tween is halfway. The default ease has
    // covered three quarters by then: 4.1 - 0.75 * 4 = 1.1, counted from the height set during the
    // delay.
    Run(0.75f);
    EXPECT_FLOAT_EQ(_object.LocalPosition().y, 1.1f);
    Run(1);
    EXPECT_EQ(_object.LocalPosition(), Vec3(3, 0.1f, 0));
    EXPECT_EQ(_notes, "sc");
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, FromAppliesAtOnceAndYoyoComesBack) {
    // Relative to its start of 10, the end value 4 means 14. After 1.25 seconds the second loop
    // has come back a quarter of the way, to 13, and the third loop ends at 14.
    To(4, 1).From(10).SetRelative().SetLoops(3, LoopType::Yoyo).OnComplete(Note('c'));
    EXPECT_EQ(_value, 10);
    Run(1.25f);
    EXPECT_EQ(_value, 13);
    Run(5);
    EXPECT_EQ(_value, 14);
    EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, IsKilledByIdOrOwnerWithoutCompleting) {
    auto& component = _object.Add<Component>();
    To(1, 1).SetId("a").SetDelay(0.5f).OnComplete(Note('1'));
    To(1, 1).SetId("a").OnComplete(Note('2'));
    Tweens::Scale(_object, 2, 1).OnComplete(Note('3'));
    // This sequence belongs to the component and not to its object, so killing by object leaves it
    // running.
    TweenSequence(component).InsertCallback(1, Note('4'));
    EXPECT_TRUE(Tweens::IsPlaying("a"));
    Tweens::Kill("a");
    Tweens::Kill("");
    EXPECT_FALSE(Tweens::IsPlaying("a"));
    Run(0.5f);
    Tweens::Kill(_object);
    Run(2);
    EXPECT_EQ(_notes, "4");
    // The scale stays where it was when killed at half time, three quarters of the way from 1 to
    // 2.
    EXPECT_EQ(_object.LocalScale(), Vec3(1.75f));
}

TEST_F(TweenTest, OutlastsDeactivationButNotItsOwner) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    const Tween alone = Tweens::Move(doomed, {1, 1, 0}, 1).OnComplete(Note('x'));
    // The sequence belongs to the surviving object, so it still completes, though the member on
    // the destroyed object never does.
    TweenSequence(_object).Append(Tweens::Scale(doomed, 2, 1).OnComplete(Note('y'))).OnComplete(Note('c'));
    TweenSequence(doomed).Append(To(8, 1).SetId("member"));
    _object.SetActive(false);
    Run(0.25f);
    doomed.Destroy();
    Run(2);
    EXPECT_FALSE(alone.IsPlaying());
    EXPECT_FALSE(Tweens::IsPlaying("member"));
    // Destruction takes hold after one more step of the tweens: 0.25 + 0.0625 seconds of a linear
    // run to 8 gives 2.5.
    EXPECT_EQ(_value, 2.5f);
    EXPECT_EQ(_notes, "c");
}

TEST_F(TweenTest, CallbacksMayKillMakeAndThrow) {
    Tween first = To(1, 0.5f).SetId("first");
    first.OnComplete([&] {
        EXPECT_FALSE(Tweens::IsPlaying("first"));
        Tweens::Kill(_object);
        // Starting this many tweens from inside a callback, and then throwing, must not disturb
        // the update that is still under way.
        for (int i = 0; i < 200; ++i) To(5, 0.5f);
        throw std::runtime_error("careless");
    });
    To(1, 0.5f).OnComplete(Note('x'));
    Run(0.5f);
    EXPECT_TRUE(Testing::TestLog().TakeError("careless"));

    // The old handle must not reach a tween that has taken over its memory.
    To(5, 0.5f).OnComplete(Note('a'));
    To(5, 0.5f).OnComplete(Note('b'));
    first.Kill();
    Run(1);
    EXPECT_EQ(_notes, "ab");
}

TEST_F(TweenTest, RotationCountsWholeTurnsAndAPunchReturns) {
    Tweens::RotateZ(_object, 720 + 80, 1).SetEase(Curve{{0, 0}, {1, 1}});
    Tweens::PunchScale(_object, Vec3(1.25f), 0.75f, 2, 1);
    Run(0.25f);
    // A quarter of 800 degrees is 200, which the angle reads as -160. Taking the shorter way to
    // the same final rotation would cover just 80 degrees.
    EXPECT_NEAR(AngleZ(_object.LocalRotation()), 200 - 360, 0.01f);
    EXPECT_NEAR(_object.LocalScale().x, 2.25f, 0.001f);
    Run(1);
    EXPECT_EQ(_object.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, APathIsTravelledAtAnEvenPace) {
    // The first two points coincide, so stepping the curve's own parameter evenly would start
    // slowly. Half the time must still give half the length, 4 of 8.
    Tweens::BezierPath(_object, {0, 0, 0}, {0, 0, 0}, {8, 0, 0}, 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(_object.Position().x, 4, 0.1f);
    Run(0.5f);
    EXPECT_EQ(_object.Position(), Vec3(8, 0, 0));
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWithinOneFrame) {
    TweenSequence sequence(_object);
    sequence.OnStart(Note('s')).OnComplete(Note('c'));
    // The entries are added out of order and all fall within one frame of 0.0625 seconds. The
    // second tween starts at 0.01, waits 0.01 and runs 0.01, so it ends at 0.03, just ahead of the
    // callback placed there.
    sequence.InsertCallback(0.03f, Note('3')).Insert(0, To(1, 0.01f).SetRelative().OnComplete(Note('1')));
    sequence.Insert(0.01f, To(2, 0.01f).SetRelative().SetDelay(0.01f).OnComplete(Note('2')));
    TweenSequence(_object).OnComplete(Note('e'));
    Run(0.0625f);
    EXPECT_EQ(_notes, "s123ce");
    EXPECT_EQ(_value, 3);
}

TEST_F(TweenTest, ALoopingSequenceStartsFromItsFirstValuesAgain) {
    TweenSequence sequence(_object);
    sequence.Append(To(4, 0.5f)).Append(To(8, 0.25f).SetDelay(0.25f)).InsertCallback(1, Note('|'));
    sequence.SetLoops(kLoopForever).SetDelay(1);
    // The delay counts once, then two loops of 1 second pass and a third is a quarter of a second
    // in. Its first tween starts from 0 again, not from 8, and is halfway to 4.
    Run(3.25f);
    EXPECT_EQ(_value, 2);
    EXPECT_EQ(_notes, "||");
    sequence.Kill();
    Run(1);
    EXPECT_EQ(_value, 2);
}

TEST_F(TweenTest, AnEaseThatOvershootsOrTurnsBackFiresEachCallbackOnce) {
    // An empty curve leaves OutBack in force, which is already past 1 at half time. The other
    // curve exceeds 1 at 0.3, falls back and ends at 0.9, yet the finished sequence must still
    // land on its last value.
    for (const Curve& curve : {Curve(), Curve{{0, 0}, {0.3f, 1.2f}, {0.6f, 0.2f}, {1, 0.9f}}}) {
        _notes.clear();
        TweenSequence sequence(_object);
        sequence.Append(To(4, 0.5f).OnComplete(Note('1'))).Append(To(1, 0.5f)).InsertCallback(1, Note('2'));
        sequence.SetEase(Ease::OutBack).SetEase(curve).OnComplete(Note('c'));
        Run(0.5f);
        EXPECT_EQ(_notes, "12");
        Run(0.5f);
        EXPECT_EQ(_notes, "12c");
        EXPECT_EQ(_value, 1);
    }
}

TEST_F(TweenTest, ASequenceKilledFromInsideStopsThere) {
    TweenSequence sequence(_object);
    // The callback holds its own copy of the handle. What follows at the same instant, even a
    // tween of no length, must not run after the kill.
    sequence.InsertCallback(0, [=] { sequence.Kill(); }).InsertCallback(0, Note('x')).Append(To(1, 0));
    sequence.OnComplete(Note('c'));
    Run(1);
    EXPECT_EQ(_notes, "");
    EXPECT_EQ(_value, 0);
}

}  // namespace
}  // namespace Engine
