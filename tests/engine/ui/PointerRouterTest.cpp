/*
 * Checks which object a touch reaches and what it hears of the press. The fixture puts a button
 * inside a CanvasGroup; a TouchLog on the same object records the events, while _clicks counts
 * what the button itself reports. Tests compare the two, as a control can hear a click that its
 * button does not act on.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {
namespace {

struct PointerRouterTest : UiTest {
    PointerRouterTest() {
        _button.onClick.Add([this] { ++_clicks; });
    }
    SceneObject* Hit(Vec2 point = kMiddle) {
        return PointerRouter::Current().HitTest(PlayArea::Current().ToScreen(point));
    }

    // The order of these members matters: each of the next three is built from one above it.
    CanvasGroup& _group = _canvas.AddChild("Group").Add<CanvasGroup>();
    RectTransform& _box = AddBox(RectTransform::Of(_group.Object()));
    Button& _button = _box.Add<Button>();
    TouchLog& _log = _box.Add<TouchLog>();
    int _clicks = 0;
};

TEST_F(PointerRouterTest, AClickMustBeginAndEndOnTheControlOrItsParts) {
    _box.AddChild("Badge").Place(Anchor::kRight, {50, 0}, {80, 80}).Add<Image>();
    // The badge sticks out of the box, whose half width is 200, but as its child it passes the
    // touch on.
    Tap(kMiddle + Vec2(250, 0));
    EXPECT_EQ(_log.Take(), "down up click ");
    Swipe({100, 0});
    EXPECT_EQ(_log.Take(), "down up click ");
    // The touch ends 300 above the middle, beyond the half height of 100, so it is released
    // without a click.
    Swipe({0, 300});
    EXPECT_EQ(_log.Take(), "down up ");
    EXPECT_EQ(_clicks, 2);
}

TEST_F(PointerRouterTest, TheTopmostTakesTheTouch) {
    _canvas.AddChild("Label").Add<Text>("Texts let touches through");
    EXPECT_EQ(Hit(), &_box.Object());
    EXPECT_EQ(Hit({10, 10}), nullptr);

    RectTransform& window = AddBox(_canvas, {100, 100});
    window.Add<RectClip>();
    RectTransform& cover = AddBox(window, {1000, 1000});
    // A fully transparent image still takes touches, but only inside the clip, which reaches 50
    // from the middle.
    cover.Add<Image>(kClear);
    EXPECT_EQ(Hit(), &cover.Object());
    EXPECT_EQ(Hit(kMiddle + Vec2(80, 0)), &_box.Object());

    auto& raised = _box.Add<Canvas>(1);
    EXPECT_EQ(Hit(), &_box.Object());
    raised.SetSortingOrder(0);
    EXPECT_EQ(Hit(), &cover.Object());
    window.Object().SetLocalScale(0);
    EXPECT_EQ(Hit(), &_box.Object());
}

TEST_F(PointerRouterTest, AGreyedButtonIsPressedButAGroupThatIsOffOnlyBlocks) {
    _button.SetInteractable(false);
    Tap();
    // The greyed button's object still hears the press, but onClick stays silent. With the group
    // off the object hears nothing, yet it is still hit and so shields what lies behind it.
    EXPECT_EQ(_log.Take(), "down up click ");

    _button.SetInteractable(true);
    _group.SetInteractable(false);
    Tap();
    EXPECT_EQ(_log.Take(), "");
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(Hit(), &_box.Object());
    _group.SetBlocksTouches(false);
    EXPECT_EQ(Hit(), nullptr);
}

TEST_F(PointerRouterTest, NothingStaysPressed) {
    const std::function<void(bool)> interruptions[] = {
        [&](bool on) { _group.SetInteractable(!on); },
        [&](bool on) { _box.Object().SetActive(!on); },
        [&](bool on) { _app->SetPaused(PauseReason::Overlay, on); },
        [&](bool on) { _app->SetPaused(PauseReason::Background, on); },
    };
    for (const auto& interrupt : interruptions) {
        Send({Kind::TouchBegan, kMiddle});
        interrupt(true);
        // The press was already given up with "lost", so this release must bring neither "up" nor
        // a click.
        Send({Kind::TouchEnded, kMiddle});
        EXPECT_EQ(_log.Take(), "down lost ");
        // Undone before the next round, which presses the same button; the extra frame would bring
        // out anything delivered late.
        interrupt(false);
        RunFrames(1);
    }
    EXPECT_EQ(_log.Take(), "");
    EXPECT_EQ(_clicks, 0);
}

TEST_F(PointerRouterTest, OnlyAnOverlayIsTouchedWhileItPausesTheApplication) {
    auto& overlay = Spawn<Canvas>(100);
    overlay.Object().SetRunsWhilePaused(true);
    auto& close = overlay.GetRect().AddChild("Close").DockTop(100).Add<TouchLog>();
    _button.onClick.Add([&] { _app->SetPaused(PauseReason::Overlay, true); });
    Tap();
    // The first tap paused the application through the button, so this one must not reach it.
    Tap();
    Tap({540, 1900});
    EXPECT_EQ(_clicks, 1);
    EXPECT_EQ(close.Take(), "down up click ");
}

TEST_F(PointerRouterTest, SurvivesAControlThatThrowsOrGoesMidPress) {
    _button.onClick.Add([] { throw std::runtime_error("broken"); });
    Tap();
    EXPECT_TRUE(TestLog().TakeError("broken"));
    // The log still gets its click after a listener threw, and the fixture's own listener, added
    // earlier, has counted it.
    EXPECT_EQ(_log.Take(), "down up click ");

    Send({Kind::TouchBegan, kMiddle});
    // From the end of the next frame _box, _button and _log refer to destroyed objects, so only
    // _clicks is read afterwards.
    _box.Object().Destroy();
    RunFrames(1);
    Send({Kind::TouchMoved, kMiddle + 50.0f});
    Send({Kind::TouchEnded, kMiddle});
    EXPECT_EQ(_clicks, 1);
}

}  // namespace
}  // namespace Testing
