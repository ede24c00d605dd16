/*
 * Paints a tab by its selection and its lock, with the lock winning; SetLock changes the icon and
 * the toggle's input but leaves the background to the next SetViewOnTab.
 */
#include "game/ui/menu/TabMainMenu.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Game {

void TabMainMenu::SetViewOnTab(bool isOn) {
    SceneObject& icon = _iconImage->Object();
    Tweens::Kill(icon);
    _backgroundImage->SetSprite(isOn && !_isLocked ? _selectedSprite : _normalSprite);
    if (_isLocked) {
        _iconImage->SetSprite(_lockIcon);
        // No tween is needed here: SetLock has already put the icon at the centre at scale 1.
        return;
    }
    _iconImage->SetSprite(isOn ? _selectedIcon : _normalIcon);
    Tweens::LocalMove(icon, {0, isOn ? _offsetY : 0, 0}, _duration);
    Tweens::Scale(icon, isOn ? _scale : 1, _duration);
}

void TabMainMenu::SetLock(bool isLock) {
    _isLocked = isLock;
    _toggle->SetInteractable(!isLock);
    if (isLock) {
        _iconImage->SetSprite(_lockIcon);
        _iconImage->GetRect().SetAnchoredPosition(Vec2(0));
        _iconImage->Object().SetLocalScale(1);
    } else {
        _iconImage->SetSprite(_toggle->IsOn() ? _selectedIcon : _normalIcon);
    }
}

}  // namespace Game
