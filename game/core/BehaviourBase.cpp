/*
 * Finds the services behind the shortcuts anew at each call, so no reference to one is stored
 * here. The data shortcuts all go through `Data`, and thus fail with its error when there is no
 * data controller.
 */
#include "game/core/BehaviourBase.h"

#include <stdexcept>

#include "game/battle/flow/GameController.h"
#include "game/core/DataController.h"
#include "game/core/events/EventDispatcher.h"
#include "game/core/util/TypeName.h"
#include "game/ui/screens/PopupControl.h"

namespace Game {
namespace {

template <class Service>
Service& Require() {
    Service* service = Service::Instance();
    if (!service) throw std::logic_error("The scene has no " + TypeName(typeid(Service)));
    return *service;
}

}  // namespace

PopupControl& BehaviourBase::UI() {
    return Require<PopupControl>();
}

DataController& BehaviourBase::Data() {
    return Require<DataController>();
}

GameData& BehaviourBase::GameData() {
    return Data().GameData();
}

PlayerData& BehaviourBase::PlayerData() {
    return Data().PlayerData();
}

const GameConfigs& BehaviourBase::Configs() {
    return Data().GameConfigs();
}

EventDispatcher& BehaviourBase::EventDispatcher() {
    // The qualification is needed: inside the class the plain name means this method, not the
    // type.
    return Game::EventDispatcher::Instance();
}

GamePlayController& BehaviourBase::Gameplay() {
    // Only the `GameController` is checked; its `gameplayControl` must be set before the first
    // call.
    return *Require<GameController>().gameplayControl;
}

}  // namespace Game
