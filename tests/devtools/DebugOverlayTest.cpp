/*
 * Taps units on the battlefield and reads the overlay's text back. TapUnit turns a unit's position
 * into a tap, and Overlay collects the labels of the immediate GUI. The text is made at that
 * moment, so a changed attribute shows without another frame.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateGui.h"
#include "game/core/attributes/BaseAttributes.h"
#include "tests/devtools/CheatTest.h"

namespace Game {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

class DebugOverlayTest : public Testing::CheatTest {
protected:
    static std::shared_ptr<IEntity> Unit(EntityUnitType type) {
        for (const auto& [id, unit] : Battle().EntityPool()) {
            if (unit->GetEntityUnitType() == type) return unit;
        }
        // Throwing ends the test with a reason, where a null pointer would crash its callers.
        throw std::out_of_range("There is no such unit on the field");
    }

    void TapUnit(EntityUnitType type) {
        // WorldToScreen counts y from the bottom and TapAt from the top.
        Player().TapAt(Playtest::FlipY(Camera::Main()->WorldToScreen(Unit(type)->GetPosition())));
    }

    static std::string Overlay() {
        const auto labels = ImmediateGui::Collect();
        return labels.empty() ? "" : labels.front().text;
    }
};

TEST_F(DebugOverlayTest, ATapShowsAUnitAnotherSwitchesAndTheSameHides) {
    // Set before Start, so that the font size of 21 is checked on a known screen.
    _options.screen = {.width = 608, .height = 1080};
    Start();
    EXPECT_EQ(Overlay(), "");
    TapUnit(EntityUnitType::A1_Spear);
    EXPECT_THAT(Overlay(), StartsWith("Unit: A1_Spear\nHealth: "));
    EXPECT_THAT(Overlay(), EndsWith(", lv: 0\nACTIVE_CARD\n"));
    EXPECT_EQ(std::ranges::count(Overlay(), '\n'), 14);
    EXPECT_EQ(ImmediateGui::Collect().front().fontSize, 21);

    AttackSpeed& speed = Unit(EntityUnitType::A1_Spear)->GetAttribute()->atkspeed;
    // Dividing by the base value makes the speed 4 whatever the base is, and the duration 1 / 4 =
    // 0.25.
    speed.SetMultiplier(4 / speed.GetBaseValue());
    EXPECT_THAT(Overlay(), HasSubstr("\nAttackDuration 0.25 AtkSpeed: 4, lv: 0\n"));
    speed.Upgrade();
    EXPECT_THAT(Overlay(), HasSubstr(", lv: 1\nCriticalRate: "));

    TapUnit(EntityUnitType::E1_Warrior);
    EXPECT_THAT(Overlay(), StartsWith("Unit: E1_Warrior\n"));
    TapUnit(EntityUnitType::E1_Warrior);
    EXPECT_EQ(Overlay(), "");
}

TEST_F(DebugOverlayTest, OutlivesItsUnitAndItsRunAndListsTheWornCards) {
    Start();
    TapUnit(EntityUnitType::E1_Warrior);
    Save().cardsSaveData.UnlockCard(CardEnum::Shield, 2);
    Save().cardsSaveData.SetSelectCard(CardEnum::Shield, true);
    // A card put on during the run has no value yet and shows -1.
    EXPECT_THAT(Overlay(), EndsWith("ACTIVE_CARD\nShield, lv:0, value: -1\n"));

    Unit(EntityUnitType::E1_Warrior)->TakeDamage(1e6f, false);
    EventDispatcher::Instance().Dispatch(EventName::NEW_GAME, 1);
    Player().Wait(1);
    EXPECT_THAT(Overlay(), StartsWith("Unit: E1_Warrior\n"));
    // The pattern wants a digit right after "value: ", which -1 would fail, so the new run must
    // have given the card its value.
    EXPECT_THAT(Overlay(), testing::ContainsRegex("Shield, lv:0, value: [0-9]"));

    // Only a tap puts it away, so it stays over the main menu too.
    EventDispatcher::Instance().Dispatch(EventName::MAIN_MENU, kNoPayload);
    Player().Wait(1);
    EXPECT_THAT(Overlay(), StartsWith("Unit: E1_Warrior\n"));
}

}  // namespace
}  // namespace Game
