#pragma once

#include <string>
#include <vector>

#include "game/core/BehaviourBase.h"
#include "scenes/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Scenes {

/// The ground of the run's episode: its tile wherever the camera looks, strewn with its props.
class Ground final : public BehaviourBase {
private:
    struct Prop {
        SpriteRenderer* picture;
        /// The number in its picture's name.
        int kind;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void ScatterProps();
    void AddProp(int kind, Vec2 position, float scale);
    void ShowEpisode();

    SpriteRenderer* _tiles = nullptr;
    std::vector<Prop> _props;
};

}  // namespace Scenes
