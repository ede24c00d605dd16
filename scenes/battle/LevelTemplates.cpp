/*
 * Turns each level layout into a template that builds a `Level` with its bricks when it is run. A
 * brick's root carries the layer, tag, collider, effect and sound, while its pictures hang two
 * objects lower, under `Entrance` and `Graphic`. The look can therefore grow and move while the
 * collider stays in place at full size.
 */
#include "scenes/battle/LevelTemplates.h"

#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "game/battle/entities/Brick.h"
#include "game/battle/flow/Level.h"
#include "game/battle/projectiles/BaseBulletBehaviour.h"
#include "scenes/battle/FieldEffects.h"
#include "scenes/battle/FieldLayers.h"
#include "scenes/battle/FieldParts.h"

namespace Scenes {
namespace {

constexpr Color kShadowColor = Color::Hex(0x1E2140, 0.2f);

SpriteRenderer& AddSlab(SceneObject& parent, std::string name, std::string_view sprite, float width, Depth depth) {
    auto& slab = AddPicture(parent, std::move(name), sprite, depth);
    // Sliced drawing stretches the middle of a sprite and keeps its corners, so one picture suits
    // several widths.
    slab.mode = SpriteRenderer::Mode::Sliced;
    slab.size = Vec2(width);
    return slab;
}

void BuildBrickLook(Brick& brick, SceneObject& graphic, const BrickPlacement& placement) {
    const float width = placement.Width();
    const std::string_view sprite = placement.isLarge ? "field/brick_large" : "field/brick";
    // The brick's own sprite in a dark, mostly clear colour, shifted a little right and down,
    // serves as its shadow.
    auto& shadow = AddSlab(graphic, "Shadow", sprite, width, Depth::Shadow);
    shadow.color = kShadowColor;
    shadow.Object().SetLocalPosition({0.05f, -0.09f, 0});

    brick._brickGraphicTransform = &graphic;
    brick._renderer = &AddSlab(graphic, "Body", sprite, width, Depth::Brick);
    AddSlab(graphic, "Shine", "field/brick_shine", width, Depth::Brick);
    if (placement.isTreasure) AddSlab(graphic, "Fittings", "field/brick_treasure", width, Depth::Brick);
    brick.txtHealth = &AddHealthNumber(graphic, placement.isLarge ? 2.3f : 1.35f);
    brick.txtHealth->Object().SetLocalPosition({0, 0.03f, 0});
}

void BuildBrick(SceneObject& level, const BrickPlacement& placement) {
    SceneObject& root = AddPart(level, "Brick", placement.position);
    // The layer is looked up by name, so `DefineFieldLayers` must have run before a level is
    // built.
    root.SetLayer(Layers::ByName(kBrickLayer));
    root.SetTag(std::string(BaseBulletBehaviour::BRICK_TAG));
    auto& brick = root.Add<Brick>();
    brick.baseHealth = placement.baseHealth;
    brick._collider2D = &root.Add<BoxCollider>(Vec2(placement.Width()));

    // The bricks spring up in a wave from the middle of the level.
    SceneObject& entrance = root.AddChild("Entrance");
    // Two nested objects keep the scales apart: the tween below works on `Entrance`, while `Brick`
    // is given `Graphic` as its own transform.
    BuildBrickLook(brick, entrance.AddChild("Graphic"), placement);
    // A brick at (3, 4) lies 5 units out, so it waits 0.35 seconds and has settled at full size
    // after 0.65.
    Tweens::Scale(entrance, 1, 0.3f).From(0).SetDelay(0.07f * glm::length(placement.position)).SetEase(Ease::OutBack);

    // Hangs on the root rather than under `Entrance`, so the scale of the entrance does not reach
    // it.
    brick.vfxDestroy = &FieldEffects::AddBurst(root);
    brick.vfxDestroy->Object().SetLocalScale(placement.isLarge ? 2.1f : 1.35f);
    brick.vfxDestroyRenderer = brick.vfxDestroy;
    brick._hitAudioSource = &AddSound(root.AddChild("BrickSounds"), "brick_hit");
}

}  // namespace

std::vector<Template<>> LevelTemplates(const std::vector<LevelLayout>& layouts) {
    std::vector<Template<>> templates;
    for (const LevelLayout& layout : layouts) {
        // Captures a copy of the layout, because the template runs after this loop has ended and
        // may outlive the list.
        templates.emplace_back([layout](SceneObject& root) -> SceneObject& {
            root.SetName(layout.name);
            root.Add<Level>();
            for (const BrickPlacement& placement : layout.bricks) BuildBrick(root, placement);
            return root;
        });
    }
    return templates;
}

}  // namespace Scenes
