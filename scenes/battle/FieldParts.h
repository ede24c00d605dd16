#pragma once

#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/graphics/PlayArea.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "scenes/Prelude.h"

// The small pieces that the field's templates are put together from.
namespace Scenes {

/// What lies over what on the field, from the ground up.
enum class Depth { Ground, Prop, Bush, Shadow, Brick, Trail, Base, Weapon, Body, Load, Shot, Effect, Number, Airborne };

/// A length measured in a picture, in world units.
template <class Length>
constexpr Length FromArt(Length canvasUnits) {
    return canvasUnits / kCanvasUnitsPerWorldUnit;
}

SceneObject& AddPart(SceneObject& parent, std::string name, Vec2 position = Vec2(0));
/// A new child that shows the sprite.
SpriteRenderer& AddPicture(SceneObject& parent, std::string name, std::string_view sprite, Depth depth,
                           Vec2 position = Vec2(0));
/// The shadow of a round thing.
SpriteRenderer& AddShadow(SceneObject& parent, float radius);
WorldText& AddHealthNumber(SceneObject& parent, float scale);
/// A new child, named after the sound.
AudioSource& AddSound(SceneObject& parent, std::string_view sound);

}  // namespace Scenes
