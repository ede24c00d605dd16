/*
 * Checks how a curve built from timed keys is evaluated and stored, and that no ease jumps between
 * close inputs. The curve tests compare sampled values with the keys, then take a curve through
 * JSON and back, and the ease test walks the enumeration by number.
 */
#include <gtest/gtest.h>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/base/json/Json.h"

namespace Engine {
namespace {

TEST(CurveTest, PassesThroughItsKeysWithoutSwingingBeyondThem) {
    // The keys are given out of order, and the close pair at 1 and 1.1 would tempt a smooth curve
    // to swing above 10.1.
    const Curve curve{{1, 10}, {0, 0}, {1.1f, 10.1f}, {2, 10.1f}, {3, -4}};
    for (const Curve::Key& key : curve.Keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
    for (float time = 0; time < 3; time += 0.01f) EXPECT_LE(curve.Evaluate(time), 10.10001f) << time;
    EXPECT_EQ(curve.Evaluate(-5), 0);
    EXPECT_EQ(curve.Evaluate(50), -4);
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 0);
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {2, 360}}).Evaluate(0.5f), 90);
    // Of two keys at the same time the later one wins, which lets a curve step suddenly.
    EXPECT_FLOAT_EQ((Curve{{0, 0}, {1, 0}, {1, 5}, {2, 5}}).Evaluate(1), 5);
}

TEST(CurveTest, IsAListOfPointsInJson) {
    const Curve curve{{0, 1}, {0.5f, 2}};
    EXPECT_EQ(FromJsonText<Curve>("[[0, 1], [0.5, 2]]"), curve);
    Curve replaced{{7, 7}};
    ReadJson(ToJson(curve), replaced);
    EXPECT_EQ(replaced, curve);
    EXPECT_THROW(FromJsonText<Curve>("[[0]]"), JsonError);
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05f) << index << " at " << i;
        }
    }
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

}  // namespace
}  // namespace Engine
