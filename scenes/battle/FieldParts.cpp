/*
 * Shortens the making of templates: each helper adds one child to the parent, sets it up and
 * returns the new part for further wiring.
 */
#include "scenes/battle/FieldParts.h"

namespace Scenes {

SceneObject& AddPart(SceneObject& parent, std::string name, Vec2 position) {
    SceneObject& part = parent.AddChild(std::move(name));
    part.SetLocalPosition({position, 0});
    return part;
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Depth depth, Vec2 position) {
    return AddPart(parent, std::move(name), position)
        .Add<SpriteRenderer>(Sprite::Load(sprite), static_cast<int>(depth));
}

SpriteRenderer& AddShadow(SceneObject& parent, float radius) {
    // The picture counts as a shadow of radius 34 in art units. For a radius of `FromArt(68.0f)`
    // the scale is 2, and the offset grows with it, from (4, -7) to (8, -14) art units.
    const float scale = radius / FromArt(34.0f);
    auto& shadow = AddPicture(parent, "Shadow", "field/shadow", Depth::Shadow, FromArt(Vec2(4, -7)) * scale);
    shadow.Object().SetLocalScale(scale);
    return shadow;
}

WorldText& AddHealthNumber(SceneObject& parent, float scale) {
    auto& number = parent.AddChild("txtHealth").Add<WorldText>();
    number.Object().SetLocalScale(scale);
    number.sortingOrder = static_cast<int>(Depth::Number);
    number.Style().outlineWidth = 0.15f;
    return number;
}

AudioSource& AddSound(SceneObject& parent, std::string_view sound) {
    return parent.AddChild(std::string(sound)).Add<AudioSource>(AudioClip::Load(sound));
}

}  // namespace Scenes
