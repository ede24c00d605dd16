#include "engine/base/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/host/HostError.h"
#include "engine/host/Screenshot.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using ScreenshotTest = Testing::EngineTest;

constexpr Bitmap::Pixel kRed{255, 0, 0, 255};
constexpr Bitmap::Pixel kBlue{0, 0, 255, 255};

TEST_F(ScreenshotTest, ShowsTheWorldUprightWithoutSeamsOrFringesBetweenSideBars) {
    App().SetScreen({400, 320});
    Spawn<Camera>().backgroundColor = {0, 0, 1, 1};
    auto& tiles = Spawn<SpriteRenderer>(Sprite::Load("ui/white"));
    tiles.mode = SpriteRenderer::Mode::Tiled;
    tiles.size = {12, 8};
    tiles.color = {1, 0, 0, 1};
    tiles.Object().SetPosition({0, 4, 0});
    auto& panel = Spawn<SpriteRenderer>(Sprite::Load("ui/panel"));
    panel.mode = SpriteRenderer::Mode::Sliced;
    panel.size = {5, 3};
    panel.color = tiles.color;
    panel.Object().SetPosition({0.013f, 3.3f, 0});
    panel.Object().SetRotation(RotationZ(17));

    const Bitmap picture = TakeScreenshot();
    for (int y = 0; y < 320; ++y) {
        for (int x = 110; x < 290; ++x) {
            const Bitmap::Pixel expected = y < 160 ? kRed : kBlue;
            for (int channel = 0; channel < 4; ++channel) {
                ASSERT_NEAR(picture.At(x, y)[channel], expected[channel], 2) << x << ", " << y;
            }
        }
        ASSERT_EQ(picture.At(109, y), picture.At(0, 0));
        ASSERT_EQ(picture.At(290, y), picture.At(0, 0));
    }
}

TEST_F(ScreenshotTest, WritesAPngOrSaysWhyNot) {
    SaveScreenshot(_dataFolder.Path() / "shot.png");
    EXPECT_TRUE(Files::Read(_dataFolder.Path() / "shot.png").value().starts_with("\x89PNG"));
    EXPECT_THROW(SaveScreenshot(_dataFolder.Path() / "missing/shot.png"), HostError);
}

}  // namespace
}  // namespace Engine
