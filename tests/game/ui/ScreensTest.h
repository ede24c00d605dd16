#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Core.h"
#include "game/core/attributes/BaseAttributes.h"
#include "game/ui/screens/PopupControl.h"
#include "game/ui/screens/UIScreenBase.h"
#include "tests/support/GameTest.h"
#include "tests/support/LogRecorder.h"

namespace Game {

/// The whole game for a player who is past the tutorials, with shortcuts to what the screens work on.
class ScreensTest : public Testing::GameTest {
protected:
    /// `moreSave` is further members of the save, each followed by a comma.
    void StartAsVeteran(std::string_view moreSave = "") {
        GiveSave(fmt::format(R"({{{} "isUpgradeScreenUnlocked": true, "isCardScreenUnlocked": true,
                                 "isIngameTutorialShowed": true, "rating": 5}})",
                             moreSave));
        Start();
    }

    /// A run's first stage, in which nobody can fall and so no money comes in.
    void StartStandoff() {
        StartAsVeteran();
        Player().Tap("_btnPlay");
        Player().Wait(0.6);
        Run().isAllyInvincible = Run().isEnemyInvincible = true;
        // Bricks are never invincible.
        Run().upgradeData.GetUnitAttribute(Configs().startUnit)->power.SetMultiplier(0);
    }

    static PopupControl& Ui() { return BehaviourBase::UI(); }
    static GameData& Run() { return BehaviourBase::GameData(); }
    static PlayerData& Saved() { return BehaviourBase::PlayerData(); }
    static const GameConfigs& Configs() { return BehaviourBase::Configs(); }
    static void Raise(EventName event, const Payload& payload = {}) {
        EventDispatcher::Instance().Dispatch(event, payload);
    }
    static bool IsInputOn() { return Ui()._canvasGroup->IsInteractable(); }

    /// The stack from the bottom, with the hidden screens in brackets.
    static std::string Stack() {
        std::string text;
        for (const UIScreenBase* screen : Ui().States()) {
            const std::string& name = screen->Object().Name();
            text += (text.empty() ? "" : " ") + (screen->IsShowing() ? name : '(' + name + ')');
        }
        return text;
    }

    bool IsUsable(const Playtest::Target& button) {
        return Player().Find(button).value().object->Get<Button>()->IsUsable();
    }
};

}  // namespace Game
