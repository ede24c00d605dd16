/*
 * Builds the frame's draw list and reads its vertices to check what is drawn, where and on top of
 * what. Clipping and filling show up as changed positions, order and fading as the colour of the
 * last vertex.
 */
#include "engine/graphics/DrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

struct DrawingTest : UiTest {
    /// The vertex that is drawn last.
    const DrawList::Vertex& Topmost() {
        Drawable::BuildFrame(_list);
        return _list.Vertices()[_list.Indices().back()];
    }
    /// The box around everything red, in window pixels.
    Rect RedBox() {
        Drawable::BuildFrame(_list);
        // The box starts inside out, so the first red vertex sets both corners, and with no red at
        // all it stays empty.
        Rect box{Vec2(10000), Vec2(0)};
        for (const auto& vertex : _list.Vertices()) {
            if (vertex.color[0] != 255 || vertex.color[1] != 0) continue;
            box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
        }
        return box;
    }

    DrawList _list;
};

TEST_F(DrawingTest, FillsAndClipsCutTheImage) {
    RectTransform& window = AddBox(_canvas, {1000, 100});
    window.Add<RectClip>();
    auto& image = AddBox(window, {400, 200}).Add<Image>(kRed);
    // A canvas unit is half a pixel here: the image is 200 by 100 pixels, and the clip leaves 50
    // of its height.
    EXPECT_EQ(RedBox(), (Rect{{170, 455}, {370, 505}}));
    image.fill = Image::Fill::FromRight;
    image.SetFillAmount(0.25f);
    EXPECT_EQ(RedBox(), (Rect{{320, 455}, {370, 505}}));
    image.SetFillAmount(std::nanf(""));
    EXPECT_TRUE(RedBox().IsEmpty());
}

TEST_F(DrawingTest, GroupsFadeAndNestedCanvasesReorder) {
    RectTransform& first = AddBox(_canvas);
    first.Add<Image>(kRed);
    AddBox(_canvas).Add<Image>(kGreen);
    EXPECT_EQ(Topmost().color[1], 255);

    first.Add<Canvas>(1);
    first.Add<CanvasGroup>().SetAlpha(0.5f);
    _canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    EXPECT_EQ(Topmost().color[1], 0);
    // The alphas of nested groups multiply: 0.5 * 0.5 * 255 is about 64.
    EXPECT_NEAR(Topmost().color[3], 64, 1);
}

}  // namespace
}  // namespace Testing
