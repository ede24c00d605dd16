#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class SnapPager;
}

namespace Game {

class TabMainMenu;

/// The main menu's row of tabs, which opens the page of the tab that is tapped.
class NavBarHUD final : public Component {
public:
    const std::vector<TabMainMenu*>& Tabs() const { return _toggleButtons; }

    void OnTab(int index, bool isOn);
    /// Locks the tabs that `isLocked` picks by their index, and unlocks the others.
    void LockTabs(const std::function<bool(int)>& isLocked);

    // Set by the scene.
    /// In page order.
    std::vector<TabMainMenu*> _toggleButtons;
    SnapPager* _scrollSnap = nullptr;

protected:
    void OnFirstFrame() override;
};

}  // namespace Game
