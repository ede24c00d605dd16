#pragma once

#include "game/core/BehaviourBase.h"

namespace Game {

/// Base of the main menu's pages, which lie side by side.
class UIScrollPageBase : public BehaviourBase {
public:
    virtual void OnPageAcitve() {}
    virtual void OnPageDeactive() {}

    /// Whether it is the current page; the main menu keeps it up to date.
    bool isActive = false;
};

}  // namespace Game
