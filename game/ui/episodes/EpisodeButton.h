#pragma once

#include "game/ui/episodes/EpisodeInfo.h"

namespace Engine {
class Button;
}

namespace Game {

/// An episode's picture that asks for the episode chooser when it is tapped.
class EpisodeButton final : public EpisodeInfo {
public:
    void OnButtonClick();

    // Set by the scene.
    Button* _button = nullptr;

protected:
    void OnFirstFrame() override;
};

}  // namespace Game
