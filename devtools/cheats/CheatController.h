#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>

#include "devtools/Prelude.h"
#include "engine/scene/Template.h"
#include "game/core/BehaviourBase.h"

namespace DevTools {

class CheatButton;
class CheatCommand;
class CheatNoteText;
class CheatOptions;

/// The hidden cheat menu. Quick taps in the screen's top left corner ask for the password, and the right one opens a
/// list of rows, which it builds from the scene's four templates.
class CheatController final : public BehaviourBase {
public:
    // Set by the scene.
    Template<CheatButton> _cheatButtonPrefab;
    Template<CheatCommand> _cheatCommandPrefab;
    Template<CheatOptions> _cheatOptionsPrefab;
    Template<CheatNoteText> _cheatNoteTextPrefab;
    SceneObject* menuContent = nullptr;
    SceneObject* cheatMenu = nullptr;
    std::string password;
    int requiredTapCount = 5;
    /// The most seconds from one tap to the next.
    float tapTimeWindow = 1;
    /// In pixels.
    Vec2 topLeftCornerSize{100, 100};
    Button* _closeCheatMenuBtn = nullptr;
    TextField* _inputPassword = nullptr;
    Button* _btnSubmitPassword = nullptr;
    Button* _btnClosePassword = nullptr;
    SceneObject* _passwordCanvas = nullptr;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// No update sees the input of a pause, so a finger may have been lifted unseen.
    void OnApplicationPause(bool /*isPaused*/) override { _fingersDown.clear(); }

    void CountTap();
    void SubmitPassword();
    void ClosePrompt();

    void BuildRows();
    template <class Row>
    Row& AddRow(const Template<Row>& prefab, const std::string& text);
    void AddCaption(const std::string& text);
    void AddButton(const std::string& text, void (*cheat)());
    /// A button that flips one of the run's switches and shows its new state.
    void AddSwitch(const std::string& text, bool Game::GameData::*flag, void (*announce)(bool) = nullptr);
    template <class Number>
    void AddInput(const std::string& text, std::optional<Number> (*parse)(std::string_view), void (*cheat)(Number));
    template <class Enum>
    void AddOptions(const std::string& text, std::span<const Enum> options, void (*cheat)(Enum));

    int tapCount = 0;
    float lastTapTime = 0;
    /// The fingers that are on the screen, by the number that the input gives each.
    std::set<int> _fingersDown;
};

}  // namespace DevTools
