/*
 * Links the row of tabs to the pager: a toggle's change repaints its tab and, if the tab turned on
 * while the pager was still, raises OPEN_MAIN_MENU_SCREEN with its index.
 */
#include "game/ui/menu/NavBarHUD.h"

#include "engine/ui/SnapPager.h"
#include "engine/ui/Toggle.h"
#include "game/core/events/EventDispatcher.h"
#include "game/ui/menu/TabMainMenu.h"

namespace Game {

void NavBarHUD::OnTab(int index, bool isOn) {
    _toggleButtons.at(index)->SetViewOnTab(isOn);
    if (isOn && !_scrollSnap->IsScrolling()) {
        EventDispatcher::Instance().Dispatch(EventName::OPEN_MAIN_MENU_SCREEN, index);
    }
}

void NavBarHUD::LockTabs(const std::function<bool(int)>& isLocked) {
    for (int i = 0; i < std::ssize(_toggleButtons); ++i) _toggleButtons[i]->SetLock(isLocked(i));
}

void NavBarHUD::OnFirstFrame() {
    for (int i = 0; i < std::ssize(_toggleButtons); ++i) {
        _toggleButtons[i]->Toggle().onValueChanged.Add(this, [this, i](bool isOn) { OnTab(i, isOn); });
    }
    // The starting tab is painted directly, not through its toggle, so no open event is raised for
    // it.
    _toggleButtons.at(_scrollSnap->StartingPage())->SetViewOnTab(true);
}

}  // namespace Game
