#include "engine/graphics/DrawList.h"
#include "engine/graphics/TextBlock.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class TextBlockTest : public Testing::EngineTest {
protected:
    TextBlockTest() { _block.style = {.fontSize = 100, .outlineWidth = 0, .lineHeight = 1}; }

    Vec2 Measure(std::string_view text, float maxWidth = 1e6f) {
        _block.SetText(text);
        return _block.Measure(maxWidth);
    }

    /// The vertices of the text in a box, in pixels from the top left.
    std::span<const DrawList::Vertex> Draw(std::string_view text, const Material& material = {}) {
        _block.SetText(text);
        _list.Begin({1000, 1000});
        _list.SetOrder(DrawLayer::Overlay, 0);
        _block.Draw(_list, {}, {{100, 100}, {900, 900}}, kWhite, material);
        return _list.Vertices();
    }

    TextBlock _block;
    DrawList _list;
};

TEST_F(TextBlockTest, OnlyWellFormedTagsAreTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"<sprite index=12>5 <color=#00ff00>é</color>", "5 é"},
        {"</color>a<color=#00FF0080>b", "ab"},
        {"1 < 2 <b> <color=#12> <sprite index=> <", "1 < 2 <b> <color=#12> <sprite index=> <"},
        {"cut \xE2\x82", "cut \xE2\x82"},
    };
    for (const auto& [text, plain] : cases) {
        EXPECT_GT(Measure(text).x, 0);
        EXPECT_EQ(_block.PlainText(), plain);
    }
    _block.style.richText = false;
    _block.SetText("</color>");
    EXPECT_EQ(_block.PlainText(), "</color>");
}

TEST_F(TextBlockTest, BreaksAtLineEndsThenBetweenWordsThenAnywhere) {
    const float word = Measure("000").x;
    EXPECT_EQ(Measure("000\n\n0"), Vec2(word, 300));
    EXPECT_EQ(Measure("000 000", word).y, 100);

    _block.style.wrap = true;
    EXPECT_NEAR(Measure("000  000 0", word * 1.2f).x, word, 0.01f);
    EXPECT_EQ(_block.Measure(word * 1.2f).y, 300);
    EXPECT_EQ(Measure("0000000", word).y, 300);
    EXPECT_EQ(Measure("00", 0).y, 200);
}

TEST_F(TextBlockTest, ShrinksToFitButNotBelowItsMinimum) {
    const Vec2 full = Measure("000 000");
    EXPECT_EQ(_block.FittedFontSize(full / 2.0f), 100);

    _block.style.minFontSize = 30;
    EXPECT_EQ(_block.FittedFontSize(full), 100);
    EXPECT_NEAR(_block.FittedFontSize({full.x / 2, 500}), 50, 0.5f);
    EXPECT_NEAR(_block.FittedFontSize({full.x, 40}), 40, 0.5f);
    EXPECT_EQ(_block.FittedFontSize({1, 1}), 30);

    _block.style.wrap = true;
    EXPECT_EQ(_block.FittedFontSize({full.x / 2, 500}), 100);
    EXPECT_NEAR(_block.FittedFontSize({Measure("000").x / 2, 500}), 50, 0.5f) << "a word shrinks rather than splits";
}

TEST_F(TextBlockTest, InlineSpritesComeFromTheStyleOrElseTheLaunch) {
    DefaultInlineSprites() = {Sprite::Load("icons/coin")};
    EXPECT_EQ(Measure("<sprite index=1>").x, 0);
    const float square = Measure("<sprite index=0>").x;
    EXPECT_GT(square, 100);
    _block.style.sprites = {Sprite::Load("ui/cloud")};
    EXPECT_GT(_block.Measure().x, square * 1.5f);
}

TEST_F(TextBlockTest, AlignsItsCapitalsInTheBox) {
    const auto centreOfH = [&] {
        const auto corners = Draw("H");
        return (corners[0].position + corners[2].position) / 2.0f;
    };
    EXPECT_LT(glm::distance(centreOfH(), Vec2(500)), 1.5f);
    _block.style.align = TextAlign::Right;
    _block.style.verticalAlign = TextVerticalAlign::Top;
    EXPECT_LT(glm::distance(centreOfH(), Vec2(900 - Measure("H").x / 2, 150)), 1.5f);
}

TEST_F(TextBlockTest, OutlinesLieUnderAllFacesAndTagsColourOnlyTheFace) {
    using Bytes = std::array<std::uint8_t, 4>;
    _block.style.outlineWidth = 0.1f;
    const auto vertices = Draw("<color=#FF0000>a</color> b", {{Material::kOutlineColor, kBlack}});
    std::vector<Bytes> colors;
    for (std::size_t i = 0; i < vertices.size(); i += 4) colors.push_back(vertices[i].color);
    EXPECT_EQ(colors, (std::vector<Bytes>{{0, 0, 0, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}}));
}

}  // namespace
}  // namespace Engine
