#pragma once

#include <functional>

#include "game/core/BehaviourBase.h"

namespace Engine {
class Button;
}

namespace Game {

/// Base of every screen and popup. It is visible while its object is active; `PopupControl` decides when.
class UIScreenBase : public BehaviourBase {
public:
    bool IsHideOtherScreen() const { return _isHideOtherScreen; }
    bool IsPauseOnShow() const { return _isPauseOnShow; }
    bool IsShowing() const { return Object().IsActiveInHierarchy(); }

    virtual void DoStart() {}
    virtual void Show(bool hasAnim);
    virtual void Hide(bool hasAnim);
    /// Only takes it out of sight: it stays on the stack, and a battle that it paused stays paused.
    virtual void HideInternal(bool hasAnim);
    /// Goes back one screen.
    virtual void Close();

    /// Makes the action the button's only one. Either may be null.
    void SetEventButton(Button* btn, std::function<void()> action);

    // Set by the scene.
    /// A full screen: it hides all that is under it, and stays visible under popups.
    bool _isHideOtherScreen = false;
    bool _isPauseOnShow = false;
};

}  // namespace Game
