/*
 * Plays particle systems for measured stretches of time and counts the quads that reach the draw
 * list. The fixture builds a frame on demand, so a count shows the state at that moment without
 * advancing time. Between them the tests follow a burst, an endless stream and a system on a
 * canvas until their particles are gone or faded out.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/graphics/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    static ParticleSettings Puff() { return {.sprite = Sprite::Load("particles/dot"), .burst = 5, .speed{0, 1}}; }

    // A quad has four vertices, so the matching vertices are divided by 4. Requiring alpha above 0
    // leaves out particles that have faded completely.
    int DrawnQuads() {
        Drawable::BuildFrame(_list);
        return static_cast<int>(std::ranges::count_if(
                   _list.Vertices(),
                   [](const DrawList::Vertex& vertex) { return vertex.color[0] == 255 && vertex.color[3] > 0; })) /
               4;
    }

    DrawList _list;
};

TEST_F(ParticleSystemTest, ACopyPlaysOutWithItsChildrenAndDestroysItself) {
    auto& original = Spawn<ParticleSystem>(Puff());
    original.Object().AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = 1});
    original.startColor = Color::Hex(0xFF0000);
    original.destroyWhenStopped = true;
    original.Play();
    original.Object().SetActive(false);
    // This copy of the generator is compared at the end, to show that playing particles does not
    // use up the application's own random numbers.
    Random untouched = App().GetRandom();

    const Handle<ParticleSystem> copy = &original.CopyAt({1, 2, 0});
    EXPECT_EQ(copy->startColor, original.startColor);
    EXPECT_EQ(copy->Object().Position(), Vec3(1, 2, 0));
    EXPECT_EQ(DrawnQuads(), 0);
    copy->Play();
    RunSeconds(0.2f);
    EXPECT_EQ(DrawnQuads(), 5);
    // After 0.8 seconds the child's particle, which lives for 1 second, still keeps the whole
    // system playing. At 1.1 seconds it is gone too, and the handle turns false.
    RunSeconds(0.6f);
    EXPECT_TRUE(copy->IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(original.IsPlaying());
    EXPECT_EQ(App().GetRandom().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, AStreamRunsUntilStoppedAndItsLastParticlesLiveOn) {
    auto& stream = Spawn<ParticleSystem>(ParticleSettings{.sprite = Puff().sprite, .rate = 10, .loops = true});
    stream.Object().SetActive(false);
    stream.playOnEnable = true;
    stream.Object().SetActive(true);
    RunSeconds(3.05f);
    // Ten particles a second with five alive means that each lives for about half a second, so 0.6
    // seconds after the stop none is left.
    EXPECT_EQ(DrawnQuads(), 5);
    stream.Stop();
    RunSeconds(0.3f);
    EXPECT_EQ(DrawnQuads(), 2);
    RunSeconds(0.3f);
    EXPECT_FALSE(stream.IsPlaying());
}

TEST_F(ParticleSystemTest, OnACanvasItIsDrawnOnceAndFadesWithItsGroup) {
    auto& canvas = Spawn<Canvas>();
    auto& group = canvas.Object().Add<CanvasGroup>();
    canvas.GetRect().AddChild("Sparks").Add<ParticleSystem>(Puff()).Play();
    RunFrames(2);
    EXPECT_EQ(DrawnQuads(), 5);
    group.SetAlpha(0);
    EXPECT_EQ(DrawnQuads(), 0);
}

}  // namespace
}  // namespace Engine
