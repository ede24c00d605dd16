/*
 * Leads from touches in a corner of the screen to changes in the running game. OnUpdate picks out
 * the taps, CountTap shows the prompt after enough of them, and SubmitPassword swaps the prompt
 * for the menu. The rows are built once, on the first frame. Each row that can be clicked stores a
 * function that flips a flag of the run or calls into Cheats, after parsing the row's text where
 * there is any.
 */
#include "devtools/cheats/CheatController.h"

#include "devtools/cheats/Cheats.h"
#include "devtools/cheats/rows/CheatButton.h"
#include "devtools/cheats/rows/CheatCommand.h"
#include "devtools/cheats/rows/CheatNoteText.h"
#include "devtools/cheats/rows/CheatOptions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/Core.h"

namespace DevTools {
namespace {

constexpr std::array kUnitOptions{EntityUnitType::A1_Spear, EntityUnitType::A2_Bow, EntityUnitType::A3_Blade,
                                  EntityUnitType::A4_Wizard, EntityUnitType::A5_Healer};

/// Every card, and `None` last.
auto CardOptions() {
    auto cards = EnumValues<CardEnum>();
    // Compared as unsigned numbers, negative values come after the others: -1 becomes 4294967295.
    std::ranges::sort(cards, {}, [](CardEnum card) { return static_cast<unsigned>(card); });
    return cards;
}

void AnnounceRealHealth(bool isShown) {
    EventDispatcher::Instance().Dispatch(EventName::SHOW_REAL_HEALTH, isShown);
}

}  // namespace

void CheatController::OnFirstFrame() {
    _closeCheatMenuBtn->onClick.Add(this, [this] { cheatMenu->SetActive(false); });
    _btnSubmitPassword->onClick.Add(this, [this] { SubmitPassword(); });
    _inputPassword->onSubmit.Add(this, [this](const std::string&) { SubmitPassword(); });
    _btnClosePassword->onClick.Add(this, [this] { ClosePrompt(); });
    BuildRows();
}

void CheatController::OnUpdate() {
    using Kind = InputEvent::Kind;
    for (const InputEvent& event : App().GetInput().Events()) {
        // Lifted fingers are dropped in the order of the events, so a finger that lifts and lands
        // again within one update counts as a first touch again.
        if (event.kind == Kind::TouchEnded || event.kind == Kind::TouchCancelled) _fingersDown.erase(event.finger);
        if (event.kind != Kind::TouchBegan) continue;
        // Only the first finger on the screen taps; the mouse and each finger of a touch screen have their own number.
        const bool isFirstTouch = _fingersDown.empty();
        // Added only after the test above, which would otherwise find the set filled by this very
        // touch and never count a tap.
        _fingersDown.insert(event.finger);
        // The position is measured from the bottom edge. On a screen 1920 high, a touch at y 1850
        // is 70 below the top, inside the default corner of 100.
        const float belowTop = App().GetScreen().Size().y - event.position.y;
        if (isFirstTouch && event.position.x <= topLeftCornerSize.x && belowTop <= topLeftCornerSize.y) CountTap();
    }
}

void CheatController::CountTap() {
    // The window runs from the previous tap, not from the first. With the defaults, five taps 0.9
    // seconds apart open the prompt although they take 3.6 seconds, while a gap of 1.2 seconds
    // starts again at 1.
    tapCount = Time::Now() - lastTapTime <= tapTimeWindow ? tapCount + 1 : 1;
    lastTapTime = Time::Now();
    if (tapCount < requiredTapCount) return;

    Log::Info("Open Cheat Menu");
    _passwordCanvas->SetActive(true);
    tapCount = 0;
}

void CheatController::SubmitPassword() {
    // A wrong password leaves the prompt open with its text, ready to be corrected.
    if (_inputPassword->GetText() != password) {
        Log::Info("Wrong Password");
        return;
    }
    ClosePrompt();
    cheatMenu->SetActive(true);
}

void CheatController::ClosePrompt() {
    // Emptied on every way out, so the next prompt does not open with the old text.
    _inputPassword->SetText("");
    _passwordCanvas->SetActive(false);
}

// The order of the calls is the order in which rows are made, so each caption must come before its
// group. The alias names the type, because plain GameData means the inherited accessor here.
void CheatController::BuildRows() {
    using Run = Game::GameData;

    AddButton("Remove Ads", Cheats::RemoveAds);

    AddCaption("This is crown in the Player Data NOT during Gameplay");
    AddInput("Add Crown", ParseInt64, Cheats::AddCrown);
    AddInput("Add Diamond", ParseInt64, Cheats::AddDiamond);
    AddInput("Start Cash", ParseInt, Cheats::SetStartCashLevel);

    AddCaption("Only Use During Gameplay");
    AddSwitch("Allow end level", &Run::isAllowCheckEndLevel);
    AddSwitch("Enemy Invincible", &Run::isEnemyInvincible);
    AddSwitch("Ally Invincible", &Run::isAllyInvincible);
    AddSwitch("Force Knock back", &Run::isForceKnockBack);
    AddSwitch("Force Revive", &Run::isForceRevive);
    AddInput("Ricochet Count", ParseInt64, Cheats::ForceRicochetCount);
    AddInput("Additional Shot", ParseInt64, Cheats::ForceAdditionalShot);
    AddInput("Game Speed", ParseFloat, Cheats::ForceGameSpeed);
    // Besides setting the flag, this switch dispatches an event with the new state.
    AddSwitch("Show Real Health", &Run::isShowRealHealth, AnnounceRealHealth);
    AddInput("Add Cash", ParseInt64, Cheats::AddCash);
    AddOptions<EntityUnitType>("Unlock Unit", kUnitOptions, Cheats::UnlockUnit);
    AddButton("Replay Level", Cheats::ReplayLevel);
    AddButton("Skip Level", Cheats::SkipLevel);
    AddInput("Change Level", ParseInt, Cheats::ChangeLevel);

    AddCaption("In Main Menu");
    AddButton("Play Test Episode", Cheats::PlayTestEpisode);
    AddInput("Unlock Episode", ParseInt, Cheats::UnlockEpisode);

    AddCaption("In Menu Card");
    // The list is a temporary that lasts until the call returns. That is enough, since the row
    // keeps names and functions, not the span.
    AddOptions<CardEnum>("Unlock Card", CardOptions(), Cheats::UnlockCard);
}

template <class Row>
Row& CheatController::AddRow(const Template<Row>& prefab, const std::string& text) {
    Row& row = Instantiate(prefab, menuContent);
    // Makes the row show even when its template is inactive.
    row.Object().SetActive(true);
    row.SetInfoText(text);
    return row;
}

void CheatController::AddCaption(const std::string& text) {
    // A caption row sets only its text, so its object is named here; the other kinds name their
    // own.
    AddRow(_cheatNoteTextPrefab, text).Object().SetName(text);
}

void CheatController::AddButton(const std::string& text, void (*cheat)()) {
    AddRow(_cheatButtonPrefab, text).AddCheat(cheat);
}

void CheatController::AddSwitch(const std::string& text, bool Game::GameData::*flag, void (*announce)(bool)) {
    CheatButton& row = AddRow(_cheatButtonPrefab, text);
    // The row can be captured by reference because it stores the action itself. The text is
    // copied, since the caller's string may be gone by the first click.
    row.AddCheat([&row, text, flag, announce] {
        // The run's data is fetched at each click, so the flag is the current run's. The label
        // shows a state only from the first click on.
        const bool isOn = GameData().*flag = !(GameData().*flag);
        row._cheatNameText->SetText(text + ": " + ToText(isOn));
        if (announce) announce(isOn);
    });
}

template <class Number>
void CheatController::AddInput(const std::string& text, std::optional<Number> (*parse)(std::string_view),
                               void (*cheat)(Number)) {
    AddRow(_cheatCommandPrefab, text).AddCheat([parse, cheat](const std::string& typed) {
        // Text that does not parse runs nothing. The test is on the optional, not on the number,
        // so a typed 0 still reaches the cheat.
        if (const auto number = parse(typed)) cheat(*number);
    });
}

template <class Enum>
void CheatController::AddOptions(const std::string& text, std::span<const Enum> options, void (*cheat)(Enum)) {
    CheatOptions& row = AddRow(_cheatOptionsPrefab, text);
    for (const Enum option : options) {
        // The name serves as label and key, and is parsed back into the value on a click. ToText
        // and ParseEnum must agree on each option, because value() throws for a name that does not
        // parse.
        row.AddCheat(ToText(option), [cheat](const std::string& name) { cheat(ParseEnum<Enum>(name).value()); });
    }
}

}  // namespace DevTools
