#pragma once

#include "engine/base/Color.h"
#include "game/ui/widgets/ToggleButtonBase.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

struct ToggleButtonConfig {
    Color mainNormalColor;
    Color mainToggledColor;
    Color iconNormalColor;
    Color iconToggledColor;
    Color textNormalColor;
    Color textToggledColor;
};

/// A toggle that shows its state by its colours.
class ToggleButton final : public ToggleButtonBase {
public:
    void UpdateToggleState() override;

    // Set by the scene. The icon and the text are optional.
    Image* mainBtnImg = nullptr;
    Image* iconImg = nullptr;
    Text* textMesh = nullptr;
    ToggleButtonConfig toggleButtonConfig;
};

}  // namespace Game
