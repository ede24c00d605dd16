#include "scenes/battle/field/Ground.h"

#include "engine/base/Random.h"
#include "engine/graphics/Camera.h"
#include "game/core/Core.h"
#include "scenes/battle/FieldParts.h"

namespace Scenes {
namespace {

constexpr float kTileWidth = 4;
constexpr Rect kStrewn{{-8, -8}, {8, 14}};
constexpr float kPropSpacing = 2;
/// Kinds from this one on are too large to be walked over, and stand at the edges.
constexpr int kFirstLargeProp = 4;
/// Along both sides and the far end, but clear of the rows in which the squad lines up.
constexpr Vec2 kLargePropPlaces[] = {{-4.1f, 5.2f}, {-4.2f, 3.8f},  {-4.15f, -0.6f}, {4.05f, 5.6f}, {4.2f, 1.4f},
                                     {4.1f, -0.6f}, {-3.9f, -5.0f}, {4.0f, -5.2f},   {-2.6f, 7.6f}, {3.0f, 8.0f},
                                     {0.4f, 9.2f},  {-5.9f, 2.0f},  {6.1f, 3.6f},    {-6.0f, 7.4f}, {6.4f, 8.4f}};

}  // namespace

void Ground::OnCreate() {
    _tiles = &Object().AddChild("Tiles").Add<SpriteRenderer>(Sprite(), static_cast<int>(Depth::Ground));
    _tiles->mode = SpriteRenderer::Mode::Tiled;
    ScatterProps();
    ShowEpisode();
    EventDispatcher().AddListener(EventName::LEVEL_INITIALIZED, this, &Ground::ShowEpisode);
}

// It grows by a tile at each side at once, which leaves the pattern where it is.
void Ground::OnUpdate() {
    const Rect visible = Camera::Main()->VisibleRect();
    const Vec2 farthest = glm::max(-visible.min, visible.max);
    _tiles->size = glm::ceil(farthest / kTileWidth) * (2 * kTileWidth);
}

void Ground::ScatterProps() {
    // A generator of its own: the scenery is the same in every game, and takes nothing from the battle's rolls.
    Random random(11);
    for (float y = kStrewn.min.y; y < kStrewn.max.y; y += kPropSpacing) {
        for (float x = kStrewn.min.x; x < kStrewn.max.x; x += kPropSpacing) {
            const Vec2 position = Vec2(x, y) + (1.0f + 0.8f * random.InsideUnitCircle()) * (kPropSpacing / 2);
            const int kind = random.Range(1, kFirstLargeProp);
            AddProp(kind, position, random.Range(0.8f, 1.1f));
        }
    }
    int count = 0;
    for (const Vec2 place : kLargePropPlaces) AddProp(kFirstLargeProp + count++ % 2, place, random.Range(0.85f, 1.1f));
}

void Ground::AddProp(int kind, Vec2 position, float scale) {
    const Depth depth = kind < kFirstLargeProp ? Depth::Prop : Depth::Bush;
    SceneObject& prop = AddPart(Object(), "Prop", position);
    prop.SetLocalScale(scale);
    _props.push_back({&prop.Add<SpriteRenderer>(Sprite(), static_cast<int>(depth)), kind});
}

void Ground::ShowEpisode() {
    const std::string& ground = Configs().GetEpisodeData(GameData().episode).Ground;
    const Sprite tile = Sprite::Load(fmt::format("grounds/{}/tile", ground));
    if (tile == _tiles->sprite) return;
    _tiles->sprite = tile;
    for (const Prop& prop : _props) {
        prop.picture->sprite = Sprite::Load(fmt::format("grounds/{}/prop_{}", ground, prop.kind));
    }
}

}  // namespace Scenes
