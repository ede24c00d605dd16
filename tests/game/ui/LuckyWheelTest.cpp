/*
 * Checks where the wheel's arrow stops and how the winning slots light up. One test repeats the
 * spin over several seeds, with and without skipping, and derives both winning slots from the
 * arrow's angle. The other samples one lit slot frame by frame and reads its blinking from the
 * recorded pattern. Highlighted serves both, as the list of winners and as the sign that the spin
 * is over.
 */
#include <gmock/gmock.h>

#include "engine/ui/Image.h"
#include "game/core/GameAssets.h"
#include "game/ui/wheel/LuckyUnitItem.h"
#include "game/ui/wheel/LuckyUnitPopup.h"
#include "game/ui/wheel/UnitSelectSpinButton.h"
#include "tests/game/ui/ScreensTest.h"

namespace Game {
namespace {

class LuckyWheelTest : public ScreensTest {
protected:
    static LuckyUnitPopup& Wheel() { return *Ui().LuckyUnitPopup; }

    /// The slots that light up, in slot order.
    static std::vector<int> Highlighted() {
        std::vector<int> slots;
        for (int i = 0; i < std::ssize(Wheel().luckyUnitItems); ++i) {
            if (Wheel().luckyUnitItems[i]->imgSelectd->Object().IsActive()) slots.push_back(i);
        }
        return slots;
    }
};

TEST_F(LuckyWheelTest, TheArrowStopsOnTheFirstResultAndTheSecondIsOppositeIt) {
    for (_options.seed = 1; _options.seed <= 6; ++_options.seed) {
        SCOPED_TRACE(_options.seed);
        _session.reset();
        StartStandoff();
        Run().SetMoney(GameConfigs::GetPriceUnlockNewUnit(Run().upgradeData.GetUnlockedUnitCount()));
        Player().Tap("btnUnlockNewUnit");
        // Seeds 1, 3 and 5 let the spin run out, while 2, 4 and 6 skip it.
        const bool skips = _options.seed % 2 == 0;
        if (skips) {
            Player().WaitUntil("btnSkip");
            Player().Tap("btnSkip");
            // A second tap during a spin already being skipped must not change where it stops.
            Player().Tap("btnSkip");
        }
        Player().WaitUntil("_unitSelectSpinButton1");

        // Whole turns, however the spin ended.
        const auto slots = static_cast<int>(Wheel().luckyUnitItems.size());
        const float slotAngle = 360.0f / static_cast<float>(slots);
        // Adding 360 before the modulo brings negative angles into range: -90 becomes 270.
        const float pointsAt = std::fmod(AngleZ(Wheel()._arrowTransform->LocalRotation()) + 360, 360);
        // Rounding just below a full turn gives the slot count itself, which the modulo turns into
        // slot 0. With 8 slots, 359.95 / 45 rounds to 8.
        const int first = static_cast<int>(std::lround(pointsAt / slotAngle)) % slots;
        // The remainder folds a full turn away, so 359.95 counts as -0.05 from slot 0.
        EXPECT_NEAR(std::remainder(pointsAt - slotAngle * static_cast<float>(first), 360.0f), 0, 0.1f);
        // The arrow may not stop on the last slot, though the opposite result may fall there.
        EXPECT_NE(first, slots - 1);
        // With 8 slots and the arrow on 6, the second is (6 + 4) % 8 = 2. Highlighted goes by
        // index and gives 2, 6, hence the min and max below.
        const int second = (first + slots / 2) % slots;
        EXPECT_THAT(Highlighted(), testing::ElementsAre(std::min(first, second), std::max(first, second)));
        EXPECT_EQ(Wheel()._unitSelectSpinButton1->UnitType(), Wheel().luckyUnitItems[first]->UnitType);
        EXPECT_EQ(Wheel()._unitSelectSpinButton2->UnitType(), Wheel().luckyUnitItems[second]->UnitType);
    }
}

TEST_F(LuckyWheelTest, TheChosenSlotsBlinkThreeTimesAndStayLit) {
    StartStandoff();
    Run().SetMoney(GameConfigs::GetPriceUnlockNewUnit(Run().upgradeData.GetUnlockedUnitCount()));
    Player().Tap("btnUnlockNewUnit");
    Player().WaitFor([] { return !Highlighted().empty(); }, 10);
    const double lit = Player().Elapsed();
    const Image& light = *Wheel().luckyUnitItems[Highlighted().front()]->imgSelectd;

    // Half a second of steady light, then three blinks, each a 0.12 s wait and a 0.2 s fade out, and the same back.
    std::string seen;
    // One mark per frame, '+' while the light is above half strength. The blinking takes 0.5 + 3 *
    // 0.64 = 2.42 s, so 2.6 s also catches the steady light after it.
    while (Player().Elapsed() - lit < 2.6) {
        seen += light.Alpha() > 0.5f ? '+' : '-';
        Player().RunFrames(1);
    }
    // The position in the string is a frame number, and 60 frames make a second.
    const auto firstDark = static_cast<double>(seen.find('-')) / 60;
    // Half strength is crossed during the first fade, after the waits of 0.62 s and before the
    // fade ends at 0.82 s.
    EXPECT_GT(firstDark, 0.5 + 0.12);
    EXPECT_LT(firstDark, 0.5 + 0.12 + 0.2);
    int blinks = 0;
    // Counts changes from lit to dark, so a dark stretch of many frames is still one blink.
    for (std::size_t i = 1; i < seen.size(); ++i) blinks += seen[i - 1] == '+' && seen[i] == '-';
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(seen.back(), '+');
}

}  // namespace

}  // namespace Game
