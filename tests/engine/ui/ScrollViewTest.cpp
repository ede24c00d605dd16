/*
 * Drives a vertical list inside a three-page pager with simulated touches, wheel events and direct
 * calls, then checks offsets, tabs and settled pages. The fixture wires the tabs both ways: a tab
 * turned on while the pager rests asks it for a page, and the pager reports each page it settles
 * on into _settled. Tests move the finger through the base class, let frames pass, and mostly
 * judge the outcome with RestsOn.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapPager.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {
namespace {

/// Three pages with tabs, starting on the middle one, which holds a long list with one large button.
struct ScrollViewTest : UiTest {
    ScrollViewTest() {
        auto& group = _canvas.Add<ToggleGroup>();
        for (int page = 0; page < 3; ++page) {
            _pages.push_back(&_pager.AddPage("Page"));
            _tabs.push_back(&_canvas.AddChild("Tab").DockBottom(10).Add<Toggle>());
            _tabs.back()->SetGroup(group);
            _tabs.back()->onValueChanged.Add([this, page](bool isOn) {
                // Tab changes made while the pager scrolls stop here, so _requests counts only the
                // switches that lead to GoToPage.
                if (!isOn || _pager.IsScrolling()) return;
                ++_requests;
                _pager.GoToPage(page);
            });
        }
        _pager.SetTabs(_tabs);
        // Added before the first frame runs, so _settled already holds the starting page when a
        // test body begins and RestsOn may call back() on it.
        _pager.onPageSettled.Add([this](int page) { _settled.push_back(page); });
        _list = &_pages[1]->Add<ScrollView>();
        // The view is 1920 high, which leaves 5920 - 1920 = 4000 units to scroll.
        _list->Content().SetHeight(5920);
        _log = &_list->Content().AddChild("Button").Add<TouchLog>();
        RunFrames(1);
    }

    testing::AssertionResult RestsOn(int page) {
        RunSeconds(1);
        if (!_tabs[page]->IsOn() || _settled.back() != page) return testing::AssertionFailure() << _settled.back();
        return Spans(*_pages[page], {0, 0}, _canvas.Size());
    }

    SnapPager& _pager = _canvas.AddChild("Pager").Add<SnapPager>(1);
    std::vector<RectTransform*> _pages;
    std::vector<Toggle*> _tabs;
    std::vector<int> _settled;
    int _requests = 0;
    ScrollView* _list;
    TouchLog* _log;
};

TEST_F(ScrollViewTest, AVerticalDragTakesOverFromTheButtonAndCoastsUntilTouched) {
    Swipe({30, 400});
    // "lost" without "click" shows that the list took the touch from the button once it became a
    // drag.
    EXPECT_EQ(_log->Take(), "down lost ");
    EXPECT_NEAR(_list->Offset(), 400, 50);
    EXPECT_FALSE(_pager.IsScrolling());

    RunSeconds(0.3f);
    Send({Kind::TouchBegan, kMiddle});
    // Read after Send has run a frame, so the touch has already stopped the list; a later
    // difference would mean that it still coasts.
    const float caught = _list->Offset();
    RunSeconds(0.3f);
    EXPECT_GT(caught, 700);
    EXPECT_EQ(_list->Offset(), caught);
}

TEST_F(ScrollViewTest, TheEndsStretchAndSpringBack) {
    Pull({0, -600});
    EXPECT_LT(_list->Offset(), -100);
    // The finger went 600 past the start, but the list follows by less than 400.
    EXPECT_GT(_list->Offset(), -400);
    Send({Kind::TouchEnded, kMiddle});
    RunSeconds(1.5f);
    EXPECT_EQ(_list->Offset(), 0);
}

TEST_F(ScrollViewTest, CodeAndTheWheelMoveItWithinItsContent) {
    EXPECT_EQ(_list->NormalizedPosition().y, 1);
    Tweens::Scroll(*_list, 0.25f, 0.1f);
    RunSeconds(0.2f);
    // The normalized position is 1 at the top and 0 at the bottom, so 0.25 gives (1 - 0.25) * 4000
    // = 3000.
    EXPECT_FLOAT_EQ(_list->Offset(), 3000);
    Send({.kind = Kind::Wheel, .position = kMiddle, .scroll = {0, -50}});
    EXPECT_EQ(_list->NormalizedPosition().y, 0);

    _list->Reveal(_list->Content().AddChild("Item").DockTop(100, {.top = 500}));
    EXPECT_FLOAT_EQ(_list->Offset(), 500);
    _list->Content().SetHeight(100);
    // Content of 100 is shorter than the view, so the only place left to rest is 0.
    RunSeconds(1.5f);
    EXPECT_EQ(_list->Offset(), 0);
}

TEST_F(ScrollViewTest, DisabledViewsMoveOnlyByCode) {
    _list->SetEnabled(false);
    _pager.View().SetEnabled(false);
    Swipe({0, 400});
    Swipe({-500, 0});
    EXPECT_EQ(_list->Offset(), 0);
    EXPECT_TRUE(RestsOn(1));
    _tabs[0]->SetOn(true);
    EXPECT_TRUE(RestsOn(0));
}

TEST_F(ScrollViewTest, ASwipeTurnsThePageAndItsTabWithoutAskingForIt) {
    EXPECT_EQ(_settled, std::vector{1});
    // 200 units over 120 frames is too slow and too short to turn the page; the same distance in
    // 10 frames does turn it.
    Swipe({-200, 30}, 120);
    EXPECT_TRUE(RestsOn(1));
    Swipe({-200, 30});
    EXPECT_TRUE(RestsOn(2));
    Swipe({-500, 0});
    EXPECT_TRUE(RestsOn(2));
    // Slow as well, but 700 is more than half of the page's width of 1080.
    Swipe({700, 0}, 200);
    EXPECT_TRUE(RestsOn(1));
    EXPECT_EQ(_requests, 0);
    EXPECT_EQ(_list->Offset(), 0);
}

TEST_F(ScrollViewTest, ATabSwitchedDuringASlideIsPutBackWhenThePagerRests) {
    _tabs[0]->SetOn(true);
    RunFrames(3);
    // The slide to page 0 is still under way, so the handler ignores this switch and _requests
    // stays at 1.
    _tabs[2]->SetOn(true);
    EXPECT_TRUE(_pager.IsScrolling());
    EXPECT_EQ(_pager.CurrentPage(), 0);
    EXPECT_TRUE(RestsOn(0));
    EXPECT_FALSE(_tabs[2]->IsOn());
    EXPECT_EQ(_requests, 1);
}

TEST_F(ScrollViewTest, ThePagerComesToRestWhateverInterruptsIt) {
    _pager.GoToPage(2);
    RunFrames(3);
    _canvas.Object().SetActive(false);
    _canvas.Object().SetActive(true);
    EXPECT_FALSE(_pager.IsScrolling());
    EXPECT_TRUE(RestsOn(2));

    Pull({700, 0});
    // The finger is still down here: no TouchEnded follows, so disabling the view has to end the
    // drag by itself.
    _pager.View().SetEnabled(false);
    EXPECT_TRUE(RestsOn(1));

    _pager.GetRect().Stretch({.right = 80});
    RunFrames(1);
    // The right margin of 80 leaves 1080 - 80 = 1000, and the resting page must take the new
    // width.
    EXPECT_TRUE(Spans(*_pages[1], {0, 0}, {1000, 1920}));
}

}  // namespace
}  // namespace Testing
