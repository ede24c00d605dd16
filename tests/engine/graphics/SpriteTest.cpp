#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "engine/base/Files.h"
#include "engine/base/json/Json.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/atlas/Atlas.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SpriteTest : public Testing::EngineTest {
protected:
    Sprite LoadWithRoot(std::string_view attributes) {
        Files::Replace(_assets.Path() / "art/test.svg", fmt::format("<svg {}><rect width=\"5\"/></svg>", attributes));
        Relaunch({.assetRoot = _assets.Path()});
        return Sprite::Load("test");
    }

    TemporaryFolder _assets;
};

TEST_F(SpriteTest, ReadsSizePivotAndBordersFromTheRoot) {
    const Sprite sprite =
        LoadWithRoot(R"(stroke-width="3" width="40" height='80' data-pivot="10 20" data-slice="1 2 3 4")");
    EXPECT_EQ(sprite.Size(), Vec2(40, 80));
    EXPECT_EQ(sprite.Bounds(), (Rect{{-10, -60}, {30, 20}}));
    EXPECT_EQ(sprite.Borders(), (SliceBorders{1, 2, 3, 4}));
}

TEST_F(SpriteTest, AMissingOrMalformedPictureNamesItsFile) {
    EXPECT_THAT([] { Sprite::Load("icons/none"); }, ThrowsMessage<AssetError>(HasSubstr("icons/none.svg")));
    for (const char* root : {R"(height="8")", R"(width="50%" height="8")", R"(width="8" height="8" data-pivot="1")",
                             R"(width="8" height="8" data-slice="5 0 5 0")"}) {
        EXPECT_THAT([&] { LoadWithRoot(root); }, ThrowsMessage<AssetError>(HasSubstr("test.svg"))) << root;
    }
}

TEST_F(SpriteTest, DataNamesPicturesAndMaterials) {
    EXPECT_EQ(FromJsonText<std::vector<Sprite>>(R"(["icons/coin", ""])"),
              (std::vector{Sprite::Load("icons/coin"), Sprite()}));
    EXPECT_THAT([] { FromJsonText<std::vector<Sprite>>(R"(["icons/coin", "typo"])"); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("[1]"), HasSubstr("typo.svg"))));

    EXPECT_EQ(FromJsonText<Material>(R"({"_Base_Color": "#FF0000"})"), Material::Tinted({1, 0, 0, 1}));
    EXPECT_THROW(FromJsonText<Material>(R"({"_Base_Colour": "#FF0000"})", {.strict = true}), JsonError);
}

TEST_F(SpriteTest, EveryShippedPictureCanBeDrawn) {
    Atlas atlas;
    for (const std::string& name : App().GetAssets().Names(AssetKind::Art)) {
        atlas.SpriteRegion(Atlas::Group::World, Sprite::Load(name), 0.35f);
        const auto uploads = atlas.TakeUploads();
        ASSERT_EQ(uploads.size(), 1u) << name;
        const Bitmap& bitmap = uploads[0].bitmap;
        const std::span pixels(bitmap.Data(), bitmap.Size().x * bitmap.Size().y);
        EXPECT_TRUE(std::ranges::any_of(pixels, [](const Bitmap::Pixel& pixel) { return pixel[3] > 0; })) << name;
    }
}

TEST_F(SpriteTest, ARenderersOverrideOutlastsItsMaterial) {
    constexpr Color kRed{1, 0, 0, 1};
    auto& renderer = Spawn<SpriteRenderer>();
    renderer.SetPropertyColor("_Base_Color", kBlack);
    renderer.SetSharedMaterials(std::vector{Material::Tinted(kRed), Material()});
    EXPECT_EQ(renderer.PropertyColor("_Base_Color"), kBlack);
    renderer.ClearPropertyColors();
    EXPECT_EQ(renderer.PropertyColor("_Base_Color"), kRed);
}

}  // namespace
}  // namespace Engine
