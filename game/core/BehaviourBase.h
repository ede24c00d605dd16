#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Game {

class DataController;
class EventDispatcher;
class GameData;
class GamePlayController;
class PopupControl;
struct GameConfigs;
struct PlayerData;

/// Base of the game's components, with shortcuts to the scene's services. A shortcut throws when the scene lacks its
/// service. Three of them hide the type that they return: in a derived class that is `Game::GameData`, and so on.
/// A source file that uses them includes Core.h.
class BehaviourBase : public Component {
public:
    static PopupControl& UI();
    static DataController& Data();
    static Game::GameData& GameData();
    static Game::PlayerData& PlayerData();
    static const GameConfigs& Configs();
    static Game::EventDispatcher& EventDispatcher();
    static GamePlayController& Gameplay();
};

}  // namespace Game
