/*
 * Inspects the vertices and indices that drawing leaves in a list, without looking at pixels. The
 * fixture measures the area of the triangles and uses the red byte of a colour as a label, so
 * tests can tell how much was drawn and in which order. Some tests draw into the list directly,
 * and others spawn components and let a frame be built from them. The rest follow the atlas behind
 * the list and the mapping between screen, canvas and world.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ImmediateGui.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "engine/graphics/atlas/Atlas.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr Rect kSquare{{100, 100}, {300, 300}};

/// A colour that `Marks` finds again.
Color Mark(int number) {
    // Dividing by 255 makes the red byte equal to the number again, so marks from 0 to 255 can be
    // told apart.
    return {number / 255.0f, 0, 0, 1};
}

class DrawListTest : public Testing::EngineTest {
protected:
    /// Draws in canvas units, on a screen where each is a pixel.
    void DrawFrame(const std::function<void()>& draw) {
        _list.Begin({1080, 1920});
        _list.SetOrder(DrawLayer::Canvas, 0);
        draw();
        _list.End();
    }

    float CoveredArea() const {
        float area = 0;
        // Three indices form a triangle, whose area is half the length of the cross product of two
        // sides. Overlapping triangles count twice, so drawing over the same spot also shows as a
        // wrong sum.
        for (std::size_t i = 0; i < _list.Indices().size(); i += 3) {
            const auto corner = [&](int n) { return Vec3(_list.Vertices()[_list.Indices()[i + n]].position, 0); };
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }

    /// The red bytes from back to front, without repeats.
    std::vector<int> Marks() const {
        std::vector<int> marks;
        for (const int index : _list.Indices()) marks.push_back(_list.Vertices()[index].color[0]);
        // Only neighbours are merged, so a mark that returns after another one is listed again and
        // reveals a split.
        marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
        return marks;
    }

    SpriteRenderer& SpawnMarked(int mark) {
        auto& renderer = Spawn<SpriteRenderer>(_panel);
        renderer.color = Mark(mark);
        return renderer;
    }

    DrawList _list;
    Sprite _panel = Sprite::Load("ui/panel");
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenSequence) {
    DrawFrame([&] {
        // Each mark is the place that the shape should end up in. Marks 4 and 5 share layer and
        // order, so the sequence of the calls decides between them.
        const std::tuple<DrawLayer, int, int> shapes[] = {{DrawLayer::Overlay, -9, 6}, {DrawLayer::Canvas, 5, 4},
                                                          {DrawLayer::World, 900, 2},  {DrawLayer::Canvas, -5, 3},
                                                          {DrawLayer::Canvas, 5, 5},   {DrawLayer::World, -1, 1}};
        for (const auto& [layer, order, mark] : shapes) {
            _list.SetOrder(layer, order);
            _list.DrawQuad({}, kSquare, Mark(mark));
        }
    });
    EXPECT_THAT(Marks(), ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(DrawListTest, EachShapeCoversItsShareOfTheRectangle) {
    // Each case pairs a share of the square with a call. A fill of 7 counts as 1, while a NaN
    // fill, a NaN transform or an empty sprite draws nothing.
    const std::pair<float, std::function<void()>> cases[] = {
        {1, [&] { _list.DrawSliced(_panel, {}, kSquare); }},
        {1, [&] { _list.DrawSliced(_panel, {}, kSquare, kWhite, 10); }},
        {1, [&] { _list.DrawTiled(_panel, {}, kSquare); }},
        {0.3f, [&] { _list.DrawFilled(_panel, {}, kSquare, kWhite, 0.3f, FillOrigin::Top); }},
        {1, [&] { _list.DrawFilled(_panel, {}, kSquare, kWhite, 7); }},
        {0.625f, [&] { _list.DrawRadial(_panel, {}, kSquare, kWhite, 0.625f); }},
        {1, [&] { _list.DrawRadial(_panel, {}, kSquare, kWhite, 1, 10, false); }},
        {0, [&] { _list.DrawRadial(_panel, {}, kSquare, kWhite, NAN); }},
        {0, [&] { _list.DrawSprite(_panel, Affine::Scale(Vec2(NAN)), kSquare); }},
        {0, [&] { _list.DrawSprite({}, {}, kSquare); }},
    };
    for (const auto& entry : cases) {
        DrawFrame(entry.second);
        // The square is 200 by 200, so 0.3 means 12000 square units. The index of the failing case
        // comes from its address in the array.
        EXPECT_NEAR(CoveredArea(), entry.first * 200 * 200, 1) << "case " << &entry - cases;
    }
}

TEST_F(DrawListTest, ClipsNestAndCutTurnedShapesWithinOneDrawCall) {
    DrawFrame([&] {
        _list.PushClip(kSquare);
        _list.PushClip({{200, 0}, {900, 900}});
        // The two clips leave x from 200 to 300 and y from 100 to 300. No point of that is more
        // than 112 units from the sprite's centre, and the sprite reaches 150 at any angle, so it
        // fills the area completely.
        _list.DrawSprite(_panel, Affine::At({250, 200}, 30), {{-150, -150}, {150, 150}});
        // This clip does not meet the ones before it, so the quad that follows must vanish.
        _list.PushClip({{500, 500}, {600, 600}});
        _list.DrawQuad({}, {{0, 0}, {900, 900}}, kWhite);
        _list.DropClips();
        // With the clips gone the left edge of the screen still cuts, which leaves 10 by 10 of
        // this quad.
        _list.DrawQuad({}, {{-50, 0}, {10, 10}}, kWhite);
    });
    EXPECT_NEAR(CoveredArea(), 100 * 200 + 10 * 10, 1);
    EXPECT_EQ(_list.DrawCallCount(), 1);
}

TEST_F(DrawListTest, TheAtlasRasterisesOnceForEachScale) {
    // The list and its atlas live on between calls, so an upload appears only if the picture was
    // not there at a suitable scale.
    const auto uploadsAt = [&](Screen screen, float zoom) {
        _list.Begin(screen);
        _list.SetOrder(DrawLayer::Canvas, 0);
        _list.DrawSprite(_panel, Affine::Scale(Vec2(zoom)), {{0, 0}, _panel.Size()});
        return _list.GetAtlas().TakeUploads();
    };
    EXPECT_EQ(uploadsAt({1080, 1920}, 1).at(0).bitmap.Size(), glm::ivec2(96 + 2));
    // Slightly smaller sizes reuse the picture already made. The third screen is wide but a little
    // lower than 1920, so its scale also stays just below 1.
    EXPECT_TRUE(uploadsAt({1080, 1920}, 0.9f).empty());
    EXPECT_TRUE(uploadsAt({3000, 1900}, 1).empty());
    // Twice the scale doubles the 96 pixels of the picture, while the 2 extra pixels stay the
    // same.
    EXPECT_EQ(uploadsAt({2160, 3840}, 1).at(0).bitmap.Size(), glm::ivec2(192 + 2));
}

TEST_F(DrawListTest, TheAtlasDropsOldPicturesButKeepsWhatOneFrameNeeds) {
    Atlas atlas;
    const auto addGlyph = [&](char32_t character) { atlas.GlyphRegion(Atlas::Group::World, character, 360, 0); };
    // One large glyph is added in each frame, so earlier ones can be dropped and a single page has
    // to be enough.
    for (char32_t character = '!'; character <= 0xFF; ++character) {
        atlas.BeginFrame(1);
        ASSERT_LE(atlas.PageCount(), 1);
        addGlyph(character);
    }

    atlas = {};
    atlas.BeginFrame(1);
    // Here the whole range belongs to one frame. Nothing can be dropped while it is still needed,
    // so the atlas has to grow beyond one page.
    for (char32_t character = '!'; character <= 0xFF; ++character) addGlyph(character);
    atlas.BeginFrame(1);
    EXPECT_GT(atlas.PageCount(), 1);
}

TEST_F(DrawListTest, ACrowdOfLabelledUnitsIsOneDrawCall) {
    const char* types[] = {"A1_Spear", "A2_Bow", "A4_Wizard", "E1_Warrior", "E5_Onager", "B1_Warrior"};
    Spawn<Camera>();
    for (int i = 0; i < 100; ++i) {
        SceneObject& unit = SceneObject::Create("Unit");
        // The columns run from -3 to 3.3. The division by 10 is meant for whole numbers and gives
        // rows from -5 to 4.
        unit.SetPosition({i % 10 * 0.7f - 3, i / 10 - 5, 0});
        for (const char* piece : {"weapon", "body", "gear"}) {
            unit.Add<SpriteRenderer>(Sprite::Load(fmt::format("units/{}/{}", types[i % 6], piece)), i % 3);
        }
        unit.Add<WorldText>().SetText(std::to_string(i * 7));
    }
    Drawable::BuildFrame(_list);
    // Sprites of different units and orders are mixed with text, so a single call requires that
    // they share one texture page.
    EXPECT_EQ(_list.DrawCallCount(), 1);
}

TEST_F(DrawListTest, OnlyRunningComponentsDrawAndTheyKeepTheirSequence) {
    std::vector<SpriteRenderer*> renderers;
    for (int mark = 0; mark < 9; ++mark) renderers.push_back(&SpawnMarked(mark));
    // Holes are made throughout the sequence, leaving 1, 4, 6 and 8. Running a frame lets the
    // destruction take effect.
    for (const int gone : {0, 2, 3, 5, 7}) renderers[gone]->Object().Destroy();
    RunFrames(1);
    renderers[1]->Object().SetActive(false);
    // Switching an object off and on again must not move it behind 8.
    renderers[1]->Object().SetActive(true);
    renderers[4]->SetEnabled(false);
    renderers[6]->Object().Destroy();
    RunFrames(1);
    SpawnMarked(9);

    Drawable::BuildFrame(_list);
    EXPECT_THAT(Marks(), ElementsAre(1, 8, 9));
}

TEST_F(DrawListTest, ImmediateLabelsAreCollectedAndLieOnTop) {
    struct Overlay : Component, ImmediateGui {
        Overlay() : ImmediateGui(this) {}
        void OnGui(std::vector<ImmediateLabel>& labels) override {
            labels.push_back({{{20, 0}, {540, 19}}, "Unit", 19, Mark(2)});
        }
    };
    auto& overlay = Spawn<Overlay>();
    SpawnMarked(1);
    Drawable::BuildFrame(_list);
    // The label comes last although the sprite was spawned after its overlay.
    EXPECT_EQ(Marks().back(), 2);
    // The label's rectangle ends at 19, so its last glyph must lie above that line.
    EXPECT_LT(_list.Vertices().back().position.y, 19);
    EXPECT_EQ(ImmediateGui::Collect().at(0).source, &overlay);

    overlay.SetEnabled(false);
    EXPECT_TRUE(ImmediateGui::Collect().empty());
}

TEST_F(DrawListTest, AWideScreenGetsSideBarsAndATallOneMoreRoom) {
    auto& camera = Spawn<Camera>();
    camera.SetCentre({1, 2});

    App().SetScreen({2000, 960});
    // The area keeps a shape of 9 to 16, so a height of 960 allows a width of 540. The remaining
    // 1460 pixels are split into two bars of 730.
    EXPECT_EQ(PlayArea::Current().pixels, (Rect{{730, 0}, {1270, 960}}));
    // The area shows 8 world units across, from -3 to 5 around the centre at 1, so x = 5 falls on
    // its right edge.
    EXPECT_EQ(camera.WorldToScreen({5, 2}), Vec2(1270, 480));
    EXPECT_EQ(camera.CanvasToWorld({0, 960}), Vec2(-3, 2));

    App().SetScreen({540, 1080});
    // The canvas stays 1080 wide, which is 2 units for each pixel, so 1080 pixels of height become
    // 2160.
    EXPECT_EQ(PlayArea::Current().size, Vec2(1080, 2160));
    // The width is still 8 units and the height twice that, so 8 units lie above and below the
    // centre at 2.
    EXPECT_EQ(camera.VisibleRect(), (Rect{{-3, -6}, {5, 10}}));
}

}  // namespace
}  // namespace Engine
