/*
 * Puts single widgets on a bare canvas, without starting the game, and runs them for set times to
 * check what they report, show or where they move. The parts a widget works on are built and
 * assigned by hand, so a test has to finish that before it calls the widget. Expected values in
 * the middle of a movement follow from its duration and easing, and a change to either shows up
 * here.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ui/cards/ItemDetailCardLevel.h"
#include "game/ui/widgets/HoldButton.h"
#include "game/ui/widgets/InitIconSystem.h"
#include "game/ui/widgets/ProgressBarSlice.h"
#include "game/ui/widgets/ScrollViewHelper.h"
#include "game/ui/widgets/ToggleButtonGroup.h"
#include "game/ui/widgets/ToggleButtonTick.h"
#include "game/ui/widgets/TweenSquatJump.h"
#include "tests/support/EngineTest.h"

namespace Game {
namespace {

class WidgetsTest : public Testing::EngineTest {
protected:
    // A frame passes after each event, so that a press, a move and a release are handled one after
    // another and not in the same frame.
    void Touch(InputEvent::Kind kind, Vec2 pixel = {270, 480}) {
        _app->GetInput().Push({.kind = kind, .position = pixel});
        RunFrames(1);
    }

    RectTransform& _canvas = Spawn<Canvas>().GetRect();
};

TEST_F(WidgetsTest, AToggleGroupSelectsAFrameLateAndIgnoresTheSelectedToggle) {
    auto& group = _canvas.Add<ToggleButtonGroup>();
    std::vector<int> selected;
    std::vector<ToggleButtonTick*> toggles;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rect = _canvas.AddChild("Toggle");
        rect.Add<Button>();
        rect.AddChild("Box");
        rect.AddChild("Tick").Add<Image>();
        toggles.push_back(&rect.Add<ToggleButtonTick>());
        // Nothing here assigns the tick image or the group's toggles by hand, so they have to be
        // in place before Reset: first the children, then the toggle, and the group last.
        toggles[i]->Reset();
        toggles[i]->OnClickAction.Add([&selected, i] { selected.push_back(i); });
    }
    group.Reset();
    group.toggleIndex = 2;

    // The index set above is not reported in the first frame, but within the next few.
    RunFrames(1);
    EXPECT_THAT(selected, testing::IsEmpty());
    RunFrames(5);
    // Toggle 2 is already selected, so this click adds nothing. The 2 in the list comes from the
    // start and the 0 from the second click.
    toggles[2]->Button()->onClick();
    toggles[0]->Button()->onClick();
    EXPECT_THAT(selected, testing::ElementsAre(2, 0));
    EXPECT_EQ(toggles[0]->tickImg->GetColor(), kWhite);
    EXPECT_EQ(toggles[2]->tickImg->GetColor(), kClear);
}

TEST_F(WidgetsTest, AHoldButtonTellsTapsHoldsAndDragsApart) {
    struct Case {
        float seconds;
        float dragPixels;
        std::string heard;
    };
    auto& list = _canvas.AddChild("List").Add<ScrollView>();
    auto& button = list.Content().SetHeight(4000).AddChild("Tile").Add<HoldButton>();
    std::string heard;
    button.OnClickAction.Add([&] { heard += "click"; });
    button.OnHoldAction.Add([&] { heard += "hold"; });

    // Holding for 0.75 s still counts as a click. After 2 s the hold is heard, and the release
    // adds no click to it. A drag of 80 pixels belongs to the list around the button and is
    // neither.
    for (const Case& c : {Case{0.75f, 0, "click"}, Case{2, 0, "hold"}, Case{0.1f, 80, ""}}) {
        Touch(InputEvent::Kind::TouchBegan);
        Touch(InputEvent::Kind::TouchMoved, {270, 480 + c.dragPixels});
        RunSeconds(c.seconds);
        Touch(InputEvent::Kind::TouchEnded, {270, 480 + c.dragPixels});
        // The exchange also empties the text for the next case.
        EXPECT_EQ(std::exchange(heard, ""), c.heard) << c.seconds;
    }
}

TEST_F(WidgetsTest, AProgressBarsTextFollowsItsFill) {
    auto& bar = _canvas.Add<ProgressBarSlice>();
    bar._fillMask = &_canvas.AddChild("Fill").Add<Image>();
    bar._progressTxt = &_canvas.AddChild("Text").Add<Text>();

    bar.SetProgress(3, 4);
    EXPECT_EQ(bar._progressTxt->GetText(), "3/4");
    // The percentage is cut, not rounded: 45.6 becomes 45.
    bar.SetProgress(0.456f);
    EXPECT_EQ(bar._progressTxt->GetText(), "45%");
    // The fill runs evenly from 0.456 to 1 in one second, so halfway it is 0.456 + 0.272 = 0.728,
    // shown as 72%.
    bar.PlayComplete(1);
    RunSeconds(0.5f);
    EXPECT_EQ(bar._progressTxt->GetText(), "72%");
    RunSeconds(0.6f);
    EXPECT_EQ(bar._progressTxt->GetText(), "100%");
}

TEST_F(WidgetsTest, FocusingCentresAnItemAsFarAsTheContentAllows) {
    auto& view = _canvas.AddChild("List").Place(Anchor::kCentre, {0, 0}, {400, 400}).Add<ScrollView>();
    RectTransform& item = view.Content().SetHeight(2000).AddChild("Item").Place(Anchor::kTop, {0, -700}, {100, 100});

    // The item's centre lies 700 down and the view is 400 high, so an offset of 700 - 200 = 500
    // centres it.
    ScrollViewHelper::FocusOnItem(view, item);
    EXPECT_NEAR(item.Object().Position().y, view.Object().Position().y, 0.01f);
    ScrollViewHelper::FocusAtPoint(view, {0, 10});
    // A point so near the end cannot be centred. The offset stops at the content less the view,
    // 2000 - 400 = 1600.
    EXPECT_NEAR(view.Offset(), 1600, 0.01f);

    // Across: content wider than its row scrolls to the item; content that fits stays where it is.
    for (const float width : {1200.0f, 300.0f}) {
        auto& row = _canvas.AddChild("Row")
                        .Place(Anchor::kCentre, {0, 0}, {400, 100})
                        .Add<ScrollView>(ScrollView::Direction::Horizontal);
        // In the wide row the chip's centre is at 950, which needs an offset of 950 - 200 = 750.
        // That is within the 1200 - 400 = 800 available, so it can be centred exactly.
        RectTransform& chip =
            row.Content().SetWidth(width).AddChild("Chip").Place(Anchor::kLeft, {width - 250, 0}, {100, 100});
        if (width > 400) {
            ScrollViewHelper::FocusOnItem(row, chip);
            EXPECT_NEAR(chip.Object().Position().x, row.Object().Position().x, 0.01f);
        } else {
            EXPECT_EQ(ScrollViewHelper::CalculateFocusedScrollPosition(row, chip), row.NormalizedPosition());
        }
    }

    // With game time stopped, the scroll must still move, so it has to run on unscaled time.
    Time::SetScale(0);
    view.StartRoutine(ScrollViewHelper::FocusOnItemOverTime(view, item, 2));
    RunSeconds(0.25f);
    // At a speed of 2 the way takes half a second. Halfway through, the easing has covered 1 - 0.5
    // * 0.5 = 0.75 of the 1100 between 1600 and 500.
    EXPECT_NEAR(view.Offset(), 1600 - 1100 * 0.75f, 1);
    RunSeconds(0.3f);
    EXPECT_NEAR(item.Object().Position().y, view.Object().Position().y, 0.01f);
}

TEST_F(WidgetsTest, ASquatJumpRisesAndLandsInPlaceOrOnItsTarget) {
    RectTransform& jumper = _canvas.AddChild("Jumper");
    auto& jump = jumper.Add<TweenSquatJump>();
    jump._jumpPower = 100;
    int landings = 0;
    // In place comes first, so that the jumper is still at the origin when the second jump starts.
    for (const bool inPlace : {true, false}) {
        jump.SetData(jumper, _canvas.Object().Position() + Vec3(300, 0, 0), [&] { ++landings; });
        // Set after SetData, which gets a target in both passes. The jump in place must ignore it.
        jump._isInPlace = inPlace;
        jump.Play();
        // The jump is at its peak of 100 after 0.8 s and has landed by 1.1 s.
        RunSeconds(0.8f);
        EXPECT_NEAR(jumper.Object().LocalPosition().y, 100, 0.01f);
        RunSeconds(0.3f);
        EXPECT_EQ(jumper.Object().LocalPosition(), Vec3(inPlace ? 0 : 300, 0, 0));
        // The squat changes the scale on the way, and the landing has to restore it.
        EXPECT_EQ(jumper.Object().LocalScale(), Vec3(1));
    }
    EXPECT_EQ(landings, 2);
}

TEST_F(WidgetsTest, IconsAreFoundByTheirTypesNumberAndALevelLineShowsItsValue) {
    auto& icons = Spawn<InitIconSystem>();
    // A2_Bow finds the second entry, so the unit type's number is the index into the list.
    icons.IconBodys = {Sprite(), Sprite::Load("icons/ally")};
    EXPECT_EQ(InitIconSystem::Instance()->GetIconBody(EntityUnitType::A2_Bow).Name(), "icons/ally");
    // A type without an icon, or a weapon when no list was filled, gives an empty sprite.
    EXPECT_FALSE(icons.GetIconBody(EntityUnitType::BRICK) || icons.GetIconWeapon(WeaponType::BOW));

    auto& line = _canvas.Add<ItemDetailCardLevel>();
    line._txtLevel = &_canvas.AddChild("Level").Add<Text>();
    line._txtValue = &_canvas.AddChild("Value").Add<Text>();
    line._green = {0, 1, 0, 1};
    // 1.125 is exact in binary and so a true tie. It is expected to go up to 1.13, where rounding
    // half to even would give 1.12.
    line.SetData(3, 1.125f, true);
    EXPECT_EQ(line._txtLevel->GetText() + ' ' + line._txtValue->GetText(), "Lv3 1.13");
    EXPECT_EQ(line._txtValue->GetColor(), line._green);
}

}  // namespace

}  // namespace Game
