#pragma once

#include "game/battle/IEntity.h"
#include "game/core/Core.h"
#include "tests/support/GameTest.h"

namespace Testing {

/// The whole game, with a player who knows the way into the cheat menu.
class CheatTest : public GameTest {
protected:
    static Game::GameData& Battle() { return Game::BehaviourBase::GameData(); }
    static Game::PlayerData& Save() { return Game::BehaviourBase::PlayerData(); }

    /// A player who is past the tutorials starts in the main menu.
    void StartInMainMenu() {
        GiveSave(R"({"isUpgradeScreenUnlocked": true, "isCardScreenUnlocked": true, "isIngameTutorialShowed": true})");
        Start();
    }

    void TapCorner(int times) {
        for (int tap = 0; tap < times; ++tap) Player().TapAt({4, 4});
    }

    void OpenMenu() {
        TapCorner(5);
        ASSERT_TRUE(Play("tap _inputPassword \n type 907318 \n tap _btnSubmitPassword \n expect cheatMenu"));
    }

    void Press(const std::string& row) { ASSERT_TRUE(Play("tap " + row + "/_button")); }

    void Enter(const std::string& row, const std::string& text) {
        ASSERT_TRUE(Play("tap " + row + "/_inputField"));
        Player().Type(text);
        Press(row);
    }

    void Choose(const std::string& row, const std::string& option) {
        ASSERT_TRUE(Play("tap " + row + "/_dropdown \n tap _dropdownList/" + option));
        Press(row);
    }
};

}  // namespace Testing
