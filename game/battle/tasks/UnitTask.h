#pragma once

#include "engine/ai/BehaviourTree.h"
#include "game/battle/views/EntityView.h"

/// The leaves of the units' behaviour trees.
namespace Game::_BehaviourTree {

/// A task that drives the unit whose view is in the tree's variables.
template <class Base = Task>
class UnitTask : public Base {
protected:
    void OnSetUp() override { _entityView = this->Tree().template GetVariable<EntityView*>(EntityView::kViewVariable); }

    /// Takes the best target, if there is any, and begins the wait for the next search.
    bool SearchNow() {
        _entityView->searchTargetTimer = 0;
        const int id = _entityView->FindTargetID();
        if (id != 0) _entityView->SetTarget(id);
        return id != 0;
    }

    EntityView* _entityView = nullptr;
};

}  // namespace Game::_BehaviourTree
