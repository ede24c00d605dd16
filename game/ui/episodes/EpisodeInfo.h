#pragma once

#include <string_view>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// An episode's number and picture, with a note under them.
class EpisodeInfo : public Component {
public:
    void SetData(int episode, const Sprite& sprite, std::string_view info);

    // Set by the scene.
    Text* _episodeTxt = nullptr;
    Image* _icon = nullptr;
    Text* _infoTxt = nullptr;
};

}  // namespace Game
