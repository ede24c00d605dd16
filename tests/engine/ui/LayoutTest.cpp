/*
 * Checks where rectangles end up, from anchors, layout groups, text size and the safe area.
 * Expected values are in canvas units with y pointing up; the canvas is 1080 wide and at first
 * 1920 high, and resizing the window changes its height.
 */
#include "engine/scene/Template.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenEvenWhileInactive) {
    RectTransform& panel = _canvas.AddChild("Panel").Stretch({10, 20, 30, 40});
    RectTransform& top = panel.AddChild("Top").DockTop(100, {.left = 5, .top = 7});
    RectTransform& right = panel.AddChild("Right").DockRight(50);
    RectTransform& icon = top.AddChild("Icon").Place(Anchor::kRight, {-20, 0}, {40, 40});
    // The insets run left, top, right, bottom: 1080 - 30 = 1050 and 1920 - 20 = 1900. "Top" ends 7
    // below that, at 1893.
    EXPECT_TRUE(Spans(panel, {10, 40}, {1050, 1900}));
    EXPECT_TRUE(Spans(top, {15, 1793}, {1050, 1893}));
    EXPECT_TRUE(Spans(right, {1000, 40}, {1050, 1900}));

    panel.Object().SetActive(false);
    Resize({540, 1200});
    // The canvas is now 2400 high, so "Top" spans 2273 to 2373 with its middle at 2323. The icon
    // sits 20 left of the edge at 1050.
    EXPECT_TRUE(Near(icon.Object().Position(), {1030, 2323}));
    EXPECT_TRUE(Near(panel.OffsetMin(), {10, 40}));
    EXPECT_TRUE(Near(panel.OffsetMax(), {-30, -20}));
}

TEST_F(LayoutTest, PositionsCanBeReadInsideAnUnfinishedTemplate) {
    TemplateBuild build("Popup", &_canvas.Object());
    RectTransform& root = RectTransform::Of(build.Root());
    RectTransform& corner = root.AddChild("Corner").Place(Anchor::kTopRight, {0, 0}, {10, 10});
    root.Place(Anchor::kCentre, {0, 0}, {200, 100});
    EXPECT_TRUE(Near(corner.Object().Position(), {640, 1010}));
    // Moving the pivot must not move the rectangle, so its corner stays where it was.
    root.SetPivot(Anchor::kBottomLeft);
    EXPECT_TRUE(Near(corner.Object().Position(), {640, 1010}));
}

TEST_F(LayoutTest, TheObjectsPositionIsTheRectangles) {
    RectTransform& box = _canvas.AddChild("Box").Place(Anchor::kTop, {0, -100}, {10, 10});
    box.Object().SetPosition({500, 1900, 0});
    Resize({540, 1200});
    // Setting the position rewrote the offset from the anchor at the top centre: 500 - 540 = -40
    // and 1900 - 1920 = -20. That offset is what survives the resize.
    EXPECT_TRUE(Near(box.AnchoredPosition(), {-40, -20}));

    Tweens::AnchoredMoveX(box, 60, 0.1f);
    RunSeconds(0.2f);
    EXPECT_TRUE(Near(box.Object().Position(), {600, 2380}));

    box.Object().SetParent(&AddBox(_canvas).Object());
    EXPECT_TRUE(Spans(box, {595, 2375}, {605, 2385}));
}

TEST_F(LayoutTest, AColumnFitsItsActiveChildrenInTheirOrder) {
    auto& column = _canvas.AddChild("Column").DockTop(0).Add<ColumnLayout>(10);
    column.fitsContent = column.stretchesAcross = true;
    column.padding = Insets::All(20);
    RectTransform& first = AddBox(column.GetRect(), {50, 100});
    RectTransform& second = AddBox(column.GetRect(), {50, 200});
    RunFrames(1);
    // From the top: 1920 less 20 of padding, 100 for the first child and 10 of spacing gives 1790.
    // The height is 20 + 100 + 10 + 200 + 20 = 350.
    EXPECT_TRUE(Spans(second, {20, 1590}, {1060, 1790}));
    EXPECT_FLOAT_EQ(column.GetRect().Size().y, 350);

    second.Object().SetAsFirstSibling();
    RunFrames(1);
    EXPECT_TRUE(Spans(first, {20, 1590}, {1060, 1690}));

    second.Object().SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(Spans(first, {20, 1800}, {1060, 1900}));
    EXPECT_FLOAT_EQ(column.GetRect().Size().y, 140);

    // While nothing changes it leaves the children alone, so that they can be animated.
    first.SetAnchoredPosition({1, 2});
    RunFrames(2);
    EXPECT_TRUE(Near(first.AnchoredPosition(), {1, 2}));
}

TEST_F(LayoutTest, ForcingSettlesNestedGroupsOnAnInactiveObject) {
    auto& column = _canvas.AddChild("Column").DockTop(0).Add<ColumnLayout>();
    column.Object().SetActive(false);
    auto& grid = column.GetRect().AddChild("Grid").Add<GridLayout>(2, Vec2(100), Vec2(20));
    column.fitsContent = grid.fitsContent = grid.alignsShortRow = true;
    AddBox(grid.GetRect());
    RectTransform& second = AddBox(grid.GetRect());
    RectTransform& third = AddBox(grid.GetRect());
    auto& row = AddBox(column.GetRect(), {420, 50}).Add<RowLayout>(20);
    row.sharesLength = row.stretchesAcross = true;
    AddBox(row.GetRect());
    RectTransform& right = AddBox(row.GetRect());

    LayoutGroup::ForceLayout(_canvas.Object());
    // The grid is 100 + 20 + 100 = 220 wide and centred on 540, so its second cell starts at 550;
    // the third is alone in its row and is centred. Below the grid's 220 of height, the row splits
    // 420 - 20 into two widths of 200.
    EXPECT_TRUE(Spans(second, {550, 1820}, {650, 1920}));
    EXPECT_TRUE(Spans(third, {490, 1700}, {590, 1800}));
    EXPECT_TRUE(Spans(right, {550, 1650}, {750, 1700}));
}

TEST_F(LayoutTest, ARowStaysCentredAroundAGrowingText) {
    RectTransform& row = AddBox(_canvas).Add<RowLayout>().GetRect();
    RectTransform& icon = AddBox(row, {50, 50});
    Text& label = row.AddChild("Label").Add<Text>("1");
    label.FitWidthToText();
    label.SetText("1000000");
    RunFrames(1);
    EXPECT_GT(label.GetRect().Size().x, 100);
    // The outer edges lie equally far from the middle at 540, so they add up to 1080.
    EXPECT_NEAR(icon.WorldRect().min.x + label.GetRect().WorldRect().max.x, 1080, 0.01f);
}

TEST_F(LayoutTest, TheSafeAreaLeavesRoomForAnInsetAndIgnoresWhatTheSideBarsHide) {
    struct Lifted : SafeAreaFitter {
        // Runs after each refresh, so the extra 96 is added to the new safe area and is not lost
        // on a resize.
        void OnRefreshed() override { Panel->SetOffsetMin({0, 96}); }
    };
    RectTransform& panel = *_canvas.AddChild("Panel").Add<Lifted>().Panel;
    EXPECT_TRUE(Spans(panel, {0, 96}, {1080, 1920}));
    // At half a pixel per unit the canvas takes 540 of the 1000 pixels, so bars of 230 a side
    // swallow the 40 on the left. The 10 raises the bottom by 20, to 116 with the 96, and the 30
    // lowers the top by 60.
    Resize({.width = 1000, .height = 960, .unsafeInsets = {40, 10, 0, 30}});
    EXPECT_TRUE(Spans(panel, {0, 116}, {1080, 1860}));
}

}  // namespace
}  // namespace Testing
