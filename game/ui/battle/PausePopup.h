#pragma once

#include "game/ui/screens/UIPopupBase.h"

namespace Game {

/// Holds the battle, and offers the way back into it or out to the main menu.
class PausePopup final : public UIPopupBase {
public:
    void OnClickbtnResume();
    /// With crowns at stake it asks first.
    void OnClickHome();
    void BackHome();
    /// Starts the current level again.
    void OnClickbtnReplay();

    // Set by the scene.
    Button* btnResume = nullptr;
    Button* _closeBtn = nullptr;
    Button* btnHome = nullptr;

private:
    void OnCreate() override;
};

}  // namespace Game
