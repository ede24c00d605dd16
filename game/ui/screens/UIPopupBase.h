#pragma once

#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class RectTransform;
}

namespace Game {

/// A popup whose panel pops in.
class UIPopupBase : public UIScreenBase {
public:
    void Show(bool hasAnim) override;

    // Set by the scene.
    RectTransform* _mainRect = nullptr;
};

}  // namespace Game
