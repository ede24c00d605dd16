/*
 * Covers the small helpers for number texts, random order, blending, rotations and singletons.
 * Most cases call a helper directly and compare with worked values; the last two need live scene
 * objects and run a frame so that their behaviours can act. Random results are repeatable because
 * a relaunch starts the sequence again.
 */
#include <numeric>

#include "engine/base/NumberText.h"
#include "game/core/SingletonMonoBehaviour.h"
#include "game/core/util/BezierUtils.h"
#include "game/core/util/BigNumberUtils.h"
#include "game/core/util/FacingUp.h"
#include "game/core/util/MyUtils.h"
#include "game/core/util/QuaternionUtils.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Game;
using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, ShortensNumbers) {
    using BigNumberUtils::ToKMB;
    using MyUtils::ToKM;
    using MyUtils::ToKM2Digit;
    // The unit is chosen before rounding, so 999,950 becomes 1000K and not 1M. ToKMB drops a zero
    // decimal and has no unit above B. ToKM on a float keeps the decimal in 1.0K and still writes
    // exactly 1e9 in M, and ToKM2Digit stops at M.
    const std::pair<std::string, std::string> cases[] = {
        {ToKMB(BigNumber(12.25)), "12.3"},
        {ToKMB(BigNumber(999)), "999"},
        {ToKMB(BigNumber(1000)), "1K"},
        {ToKMB(BigNumber(1250)), "1.3K"},
        {ToKMB(BigNumber(999'950)), "1000K"},
        {ToKMB(BigNumber(1e9)), "1B"},
        {ToKMB(BigNumber(2.5e12)), "2500B"},
        {ToKMB(BigInteger(999)), "999"},
        {ToKMB(BigInteger(1'500'000)), "1.5M"},
        {ToKMB(*BigInteger::Parse("100000000000000000000")), "100000000000B"},
        {ToKM(5.0f), "5.0"},
        {ToKM(150.0f), "150"},
        {ToKM(1000.0f), "1.0K"},
        {ToKM(1e9f), "1000.0M"},
        {ToKM(2e9f), "2.0B"},
        {ToKM(999), "999"},
        {ToKM(1234), "1.2K"},
        {ToKM(1'000'000), "1M"},
        {ToKM2Digit(5), "5.00"},
        {ToKM2Digit(150.256f), "150.26"},
        {ToKM2Digit(150), "150"},
        {ToKM2Digit(1500), "1.50K"},
        {ToKM2Digit(2e9f), "2000.00M"},
    };
    // Copied, because the expected text is changed to the device's decimal separator before
    // comparing.
    for (auto [text, expected] : cases) {
        if (const auto point = expected.find('.'); point != std::string::npos)
            expected.replace(point, 1, DeviceDecimalSeparator());
        EXPECT_EQ(text, expected);
    }
}

TEST_F(UtilitiesTest, ShufflesFairlyAndByTheSeed) {
    const auto shuffled = [](int count) {
        std::vector<int> list(count);
        std::iota(list.begin(), list.end(), 0);
        MyUtils::Shuffle(list);
        return list;
    };
    const std::vector<int> first = shuffled(20);
    Relaunch();
    // Holds because both are the first shuffle after a start; any other random draw in between
    // would shift the sequence.
    EXPECT_EQ(shuffled(20), first);
    EXPECT_TRUE(shuffled(0).empty());

    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) ++orders[shuffled(3)];
    EXPECT_EQ(orders.size(), 6u);
    // Three items have 3! = 6 orders, so 6000 shuffles should give each about 1000.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100);

    std::vector<int> list = first;
    EXPECT_THROW(MyUtils::Swap(list, 0, 20), std::out_of_range);
}

TEST_F(UtilitiesTest, BlendsAndCurves) {
    // Blending twice gives this value: 1 to 1.5 and 1.5 to 1 are both 1.25 at one half. The middle
    // value itself is not reached. Below, 7 is clamped to the end.
    EXPECT_FLOAT_EQ(MyUtils::Lerp3(1, 1.5f, 1, 0.5f), 1.25f);
    EXPECT_FLOAT_EQ(MyUtils::Lerp3(1, 1.5f, 2, 7), 2);
    EXPECT_FLOAT_EQ(MyUtils::SignedAngleFast(kUp, kRight), 90);
    // Opposite directions give +180, not -180.
    EXPECT_FLOAT_EQ(MyUtils::SignedAngleFast(kRight, -kRight), 180);
    // The amount is added to red, green and blue and capped at 1, as 0.875 + 0.25 shows; alpha
    // stays.
    EXPECT_EQ(MyUtils::WhitenColor({0.125f, 0.875f, 0.5f, 0.4f}, 0.25f), (Color{0.375f, 1, 0.75f, 0.4f}));
    // Two segments give three points; the middle one is 0.25 * start + 0.5 * control + 0.25 * end
    // = (1, 1, 0).
    EXPECT_EQ(BezierUtils::GenerateQuadraticBezierPoints({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 2),
              (std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    // Zero segments must give the start point alone and no division by zero.
    EXPECT_EQ(BezierUtils::GenerateQuadraticBezierPoints(kUp, kRight, kRight, 0), std::vector{kUp});
}

TEST_F(UtilitiesTest, TurnsTheShortWayRound) {
    RunFrames(1);
    Quat rotation = RotationZ(170);
    // SmoothDamp carries its speed from call to call in this variable, so it starts at zero and
    // lives outside the loop.
    Quat deriv(0, 0, 0, 0);
    for (int i = 0; i < 90; ++i) {
        rotation = QuaternionUtils::SmoothDamp(rotation, RotationZ(-170), deriv, 0.2f);
        // From 170 to -170 the short way is 20 degrees through 180. The long way would pass
        // through 0 and fail at once.
        ASSERT_GT(std::abs(AngleZ(rotation)), 169.9f);
    }
    EXPECT_NEAR(AngleZ(rotation), -170, 0.01f);

    const Vec3 spin{0, 0, 2};
    const Quat change = QuaternionUtils::AngVelToDeriv(rotation, spin);
    EXPECT_NEAR(glm::distance(QuaternionUtils::DerivToAngVel(rotation, change), spin), 0, 0.0001f);
    // 2 radians a second for 0.01 seconds is 0.02 radians.
    EXPECT_NEAR(AngleZ(QuaternionUtils::IntegrateRotation(kNoRotation, spin, 0.01f)), 0.02f * kRadToDeg, 0.001f);
}

TEST_F(UtilitiesTest, FacingUpDropsOnlyTheTurnAboutZ) {
    SceneObject& unit = SceneObject::Create("Unit");
    SceneObject& label = unit.AddChild("Label").Add<FacingUp>().Object();
    for (const Quat& tilt : {kNoRotation, glm::angleAxis(0.4f, kUp) * glm::angleAxis(0.3f, kRight)}) {
        label.SetLocalRotation(kNoRotation);
        // The turn about Z is applied first and the tilt after it, so the label should end up with
        // the tilt alone.
        unit.SetRotation(tilt * RotationZ(130));
        RunFrames(1);
        // A quaternion and its negative are the same rotation, hence the absolute value.
        EXPECT_NEAR(std::abs(glm::dot(label.Rotation(), tilt)), 1, 0.00001f);
    }
}

TEST_F(UtilitiesTest, ASingletonIsMadeOnFirstUseAndDuplicatesGo) {
    // A type of its own, so no other code can have made its instance before.
    struct Keeper : SingletonMonoBehaviour<Keeper> {};
    EXPECT_FALSE(Keeper::IsInstanceExisting());
    const Handle<Keeper> first = Keeper::Instance();
    // Handles can still be tested after their object is gone, which a reference could not.
    const Handle<Keeper> second = &Spawn<Keeper>();
    RunFrames(1);
    EXPECT_EQ(Keeper::Instance(), first.Get());
    EXPECT_FALSE(second);
    EXPECT_EQ(TestLog().Count("Duplicate Singleton: Destroy Test"), 1);
}

}  // namespace
}  // namespace Testing
