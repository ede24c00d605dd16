/*
 * Checks the text commands of the playtest interpreter against a small scene whose layout is known
 * exactly. Play runs a script and tells whether it succeeded, while Answer returns the JSON reply
 * to a single line. Buttons record their clicks in _taps, which shows what a command really
 * reached. The last test covers the command line on its own, without a scene.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/ImmediateGui.h"
#include "engine/graphics/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapPager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Interpreter.h"

namespace Playtest {
namespace {

using testing::HasSubstr;

// The rectangle is given by two corners, (4, 8) and (104, 28), whereas the ui command reports
// position and size: [4,8,100,20].
struct Caption : Component, ImmediateGui {
    Caption() : ImmediateGui(this) {}
    void OnGui(std::vector<ImmediateLabel>& labels) override { labels.push_back({{{4, 8}, {104, 28}}, "60 fps"}); }
};

/// Plays a small scene of its own: two pages, the first with a long list, and a popup that is hidden at first.
struct InterpreterTest : Testing::GameTest {
    // The scenes must be set before Launch. The single frame run here is the 1 from which the
    // frame counts in the tests start.
    InterpreterTest() {
        _options.scenes = {{"Scene", [this](SceneObject& root) { Build(root); }}};
        Launch();
        Player().RunFrames(1);
    }

    void Build(SceneObject& root) {
        root.AddChild("Camera").Add<Camera>();
        root.AddChild("Unit").AddChild("Health").Add<WorldText>().SetText("75");
        root.AddChild("Meter").Add<Caption>();
        RectTransform& canvas = root.AddChild("Canvas").Add<Canvas>().GetRect();
        auto& pager = canvas.AddChild("Pager").Add<SnapPager>();
        // The content is far taller than the screen, so the row docked to its bottom can be
        // reached only by scrolling.
        RectTransform& rows = pager.AddPage("Home").Add<ScrollView>().Content().SetHeight(6000);
        AddButton(rows.AddChild("First Row").DockTop(200), "<sprite index=0> 10");
        AddButton(rows.AddChild("Last Row").DockBottom(200), "Row #2");
        AddButton(rows.AddChild("Greyed").DockTop(200, {.top = 200}), "Off").SetInteractable(false);
        RectTransform& form = pager.AddPage("Form").AddChild("Field");
        auto& field = form.Add<TextField>();
        field.label = &form.AddChild("Label").Add<Text>();

        // Added after the pager, so that it lies on top and its image covers the rows once it is
        // active.
        _popup = &canvas.AddChild("Popup").Add<CanvasGroup>();
        _popup->Object().Add<Image>();
        _popup->Object().SetActive(false);
    }

    // Every button object is called "buy", so only the row in its path or its label tells one from
    // another. The click handler keeps a reference to the row, which is the button's parent and so
    // outlives it.
    Button& AddButton(RectTransform& row, std::string_view text) {
        RectTransform& rect = row.AddChild("buy");
        rect.AddChild("Label").Add<Text>(text);
        rect.AddChild("Gloss").Add<Image>();
        auto& button = rect.Add<Button>();
        button.onClick.Add([this, &row] { _taps += row.Object().Name() + ';'; });
        return button;
    }

    std::string Answer(std::string_view line) { return Interpreter(Player()).Execute(line)->Text(); }

    CanvasGroup* _popup = nullptr;
    std::string _taps;
};

TEST_F(InterpreterTest, FindsTargetsByNameTextAndPointAndScrollsToThem) {
    // Names are matched without their spaces, and a path must run from ancestor to descendant,
    // which is why buy/LastRow is absent. The label and the point both give First Row; the greyed
    // button accepts the tap but records nothing; the path and the hold give Last Row twice; then
    // the list scrolls back for First Row. The quoted # is part of the label, not a comment. Field
    // appears only after the drag has turned the page.
    EXPECT_TRUE(Play(R"(
        tap "10"              # without its sprite
        tap 270,50
        tap Greyed/buy
        tap Home/LastRow/buy
        hold "Row #2" 0.5
        tap FirstRow
        expect Unit
        absent buy/LastRow
        absent Field
        drag 500,500 100,500
        until Field 1
        wait 1
        absent LastRow
        tap Field
        type first
        type two words
        expect "two words")"));
    EXPECT_EQ(_taps, "First Row;First Row;Last Row;Last Row;First Row;");
}

TEST_F(InterpreterTest, WhatIsCoveredIsVisibleButCannotBeTapped) {
    _popup->Object().SetActive(true);
    EXPECT_TRUE(Play("expect FirstRow \n expect Popup"));
    EXPECT_THAT(Answer("tap FirstRow/buy"), HasSubstr("is covered by Scene/Canvas/Popup"));
    // At alpha 0 the popup counts as absent although its object is still active.
    _popup->SetAlpha(0);
    EXPECT_TRUE(Play("absent Popup"));
    EXPECT_EQ(_taps, "");
}

TEST_F(InterpreterTest, ListsControlsAndLabelsOfEveryKind) {
    const std::string items = Answer("ui");
    // The row was docked 200 below the top and 200 high, and is reported at y 100 with height 100,
    // so two canvas units make one unit of the player's coordinates here.
    EXPECT_THAT(items, HasSubstr(R"(Content/Greyed/buy","rect":[0,100,540,100],"interactable":false})"));
    EXPECT_THAT(items, HasSubstr(R"({"path":"Scene/Unit/Health","rect":[270,480,0,0],"text":"75"})"));
    EXPECT_THAT(items, HasSubstr(R"({"path":"Scene/Meter","rect":[4,8,100,20],"text":"60 fps"})"));
    // The field is on the second page, which is not in view, so it is left out of the list.
    EXPECT_THAT(items, testing::Not(HasSubstr("Field")));
}

TEST_F(InterpreterTest, RefusesBadCommandsWithoutRunningAFrame) {
    // Covers unknown commands, missing, surplus and malformed arguments, an open quote and targets
    // that are not found.
    for (const char* line : {"dance", "wait", "wait -1", "wait soon", "wait 1 2", "tap", "tap \"open", "tap Nothing",
                             "hold FirstRow", "drag 1,2 there", "type text", "shot", "until Nothing 0", "crash now"}) {
        EXPECT_THAT(Answer(line), testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(Play("wait 0.5 \n tap FirstRow \n pause \n wait 1 \n resume"));
    // One frame from the constructor, 30 for half a second, 2 for the tap and 60 for the second
    // spent paused. Pause and resume take no frame, and waiting goes on while the game is paused.
    EXPECT_EQ(Time::FrameCount(), 1 + 30 + 2 + 60);
}

TEST_F(InterpreterTest, AScriptStopsAtItsFirstFaultButAConversationGoesOn) {
    EXPECT_THAT(Play("# fine\n\nexpect Popup\ntap FirstRow").message(), HasSubstr("line 3: Popup is not visible"));
    EXPECT_EQ(_taps, "");

    // An error logged while a command runs makes that command fail, even though its tap got
    // through.
    Player().Find("FirstRow/buy")->object->Get<Button>()->onClick.Add([] { Log::Error("jammed"); });
    EXPECT_THAT(Play("wait 1\ntap FirstRow").message(), HasSubstr("line 2: logged: jammed"));
    EXPECT_TRUE(Testing::TestLog().TakeError("jammed"));
    EXPECT_EQ(State().At("errors").Text(), R"(["jammed"])");

    // The failed expect does not end the conversation and the comment gets no reply. Quit is
    // answered and ends it, so the last wait is never read as a command.
    std::istringstream input("expect Popup\n# no answer\nquit\nwait 1\n");
    std::ostringstream output;
    Interpreter(Player()).Converse(input, output);
    EXPECT_EQ(output.str(), "{\"ok\":false,\"error\":\"Popup is not visible\"}\n{\"ok\":true}\n");
}

TEST_F(InterpreterTest, TheMonkeyFollowsTheSeed) {
    // The seed must be set before the launch. Emptying _taps on return keeps one run's clicks out
    // of the next.
    const auto tapsWith = [this](std::uint64_t seed) {
        _options.seed = seed;
        Launch();
        EXPECT_TRUE(Play("monkey 30"));
        EXPECT_FALSE(App().IsPaused());
        return std::exchange(_taps, {});
    };
    const std::string taps = tapsWith(1);
    EXPECT_EQ(tapsWith(1), taps);
    EXPECT_NE(tapsWith(2), taps);
}

TEST_F(InterpreterTest, ASecondCopyIsRefusedTheFolder) {
    // The fixture's launch already uses the data folder named in these options.
    EXPECT_THROW(Session{_options}, Failure);
}

TEST(CommandLineTest, ReadsEveryOptionAndRefusesNonsense) {
    using Words = std::vector<std::string_view>;
    // The one word that belongs to no option is the script, and it may stand between options.
    const auto line = CommandLine::Parse(Words{"--seed", "7", "a.play", "--size", "300x400", "--date", "2024-02-29",
                                               "--scene", "sample", "--data-dir", "saves"});
    EXPECT_EQ(line.options.seed, 7u);
    EXPECT_EQ(line.options.screen.Size(), Vec2(300, 400));
    EXPECT_TRUE(line.options.date == std::chrono::year(2024) / 2 / 29);
    EXPECT_EQ(line.options.program, Launcher::Program::SdkSample);
    EXPECT_EQ(line.options.dataFolder, "saves");
    EXPECT_EQ(line.script, "a.play");

    // In turn: an unknown option, a missing value, a zero side, a missing side, a day that 2023
    // does not have, an unknown scene and a second script.
    for (const Words& words : {Words{"--fast"}, Words{"--seed"}, Words{"--size", "0x5"}, Words{"--size", "5"},
                               Words{"--date", "2023-02-29"}, Words{"--scene", "other"}, Words{"a", "b"}}) {
        EXPECT_THROW(CommandLine::Parse(words), Failure) << words[0];
    }
}

}  // namespace
}  // namespace Playtest
