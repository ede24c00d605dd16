/*
 * Draws two opposite slots each time the popup is enabled, spins the arrow onto the first and then
 * offers the types of both. FirstSetup fills _availableUnits, and the unlock event and SetUp take
 * types out of it. On enabling, SetUp must come before DrawResults, which reads the slots' types,
 * and DrawResults before RotateWheel, which turns to the result.
 */
#include "game/ui/wheel/LuckyUnitPopup.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "game/core/Core.h"
#include "game/core/config/LuckySpinConfig.h"
#include "game/ui/wheel/LuckyUnitItem.h"
#include "game/ui/wheel/UnitSelectSpinButton.h"

namespace Game {

void LuckyUnitPopup::FirstSetup() {
    _availableUnits = _luckySpinConfig->AvailableUnits();
    for (std::size_t i = 0; i < luckyUnitItems.size(); ++i) {
        // FirstOrders needs an entry for each slot of the scene.
        luckyUnitItems[i]->SetData(_luckySpinConfig->FirstOrders().at(i));
    }
}

void LuckyUnitPopup::SetUp() {
    // The listener misses what is unlocked before the popup has first been shown.
    const std::vector<EntityUnitType> unlocked = GameData().upgradeData.GetUnlocekedTypes();
    for (const EntityUnitType type : unlocked) OnUnlockNewUnit(type);
    // With nothing left to win the slots keep their types; the modulo and front() below need a
    // list that is not empty.
    if (_availableUnits.empty()) return;

    for (std::size_t i = 0; i < luckyUnitItems.size(); ++i) {
        LuckyUnitItem& slot = *luckyUnitItems[i];
        if (unlocked.empty()) {
            // Deals the types out in turn: with 8 slots and 5 types, slot 6 gets type 6 % 5 = 1.
            slot.SetData(_availableUnits[i % _availableUnits.size()]);
        } else if (std::ranges::count(unlocked, slot.UnitType) > 0) {
            slot.SetData(_availableUnits.front());
        }
    }
}

void LuckyUnitPopup::RotateWheel() {
    Tweens::Kill(*_arrowTransform);
    _arrowTransform->SetLocalRotation(kNoRotation);
    // Whole turns plus the slot's own angle: with 8 slots, a round of 5 and result 3, that is 1800
    // + 135 = 1935 degrees, which comes to rest at 135.
    const float angle = _luckySpinConfig->round * 360 + SlotAngle() * static_cast<float>(resultRandom);
    Tweens::RotateZ(*_arrowTransform, angle, _luckySpinConfig->duration)
        .SetEase(_luckySpinConfig->curve)
        .SetDelay(0.3f)
        .OnComplete([this] { StartRoutine(ShowResult()); });
}

void LuckyUnitPopup::StopWheel() {
    // The full spin must end here, or its completion would start ShowResult a second time.
    Tweens::Kill(*_arrowTransform);
    // 1080 degrees are three whole turns, so the arrow still rests on the drawn slot.
    Tweens::RotateZ(*_arrowTransform, SlotAngle() * static_cast<float>(resultRandom) + 1080, 0.6f)
        .SetEase(_luckySpinConfig->stopCurve)
        .OnComplete([this] { StartRoutine(ShowResult()); });
}

void LuckyUnitPopup::StopBtnClicked() {
    // The exchange returns the old value, so only the first tap of a showing shortens the spin.
    if (!std::exchange(_isStopped, true)) StopWheel();
}

void LuckyUnitPopup::Hide(bool /*hasAnim*/) {
    UIScreenBase::Hide(false);
    // Keeps a spin that is still running from starting ShowResult on a hidden popup.
    Tweens::Kill(*_arrowTransform);
    EventDispatcher().Dispatch(EventName::PAUSE_GAME, false);
    _wheelPanel->SetActive(false);
    _unitSelectionPanel->SetActive(false);
}

void LuckyUnitPopup::OnEnable() {
    _isStopped = false;
    EventDispatcher().Dispatch(EventName::PAUSE_GAME, true);
    _wheelPanel->SetActive(true);
    _unitSelectionPanel->SetActive(false);
    btnSkip->Object().SetActive(false);
    SetUp();
    for (LuckyUnitItem* slot : luckyUnitItems) slot->SetSelectd(false);

    DrawResults();
    RotateWheel();
    // For a duration of 5 the button appears after 0.5 seconds and goes after 4, before the arrow
    // lands.
    StartRoutine(SwitchSkipButtonAfter(0.1f * _luckySpinConfig->duration, true));
    StartRoutine(SwitchSkipButtonAfter(0.8f * _luckySpinConfig->duration, false));
}

void LuckyUnitPopup::OnFirstFrame() {
    EventDispatcher().AddListener(EventName::UNLOCK_NEWUNIT, this, &LuckyUnitPopup::OnUnlockNewUnit);
    SetEventButton(btnSkip, [this] { StopBtnClicked(); });
    for (const auto* choice : {_unitSelectSpinButton1, _unitSelectSpinButton2}) {
        // Added and not set, because the choice has its own listener on this button, which sends
        // out the unlocked type.
        choice->Button()->onClick.Add(this, [this] { Close(); });
    }
    SetUp();
}

void LuckyUnitPopup::OnUnlockNewUnit(EntityUnitType type) {
    std::erase(_availableUnits, type);
}

void LuckyUnitPopup::DrawResults() {
    const int slotCount = static_cast<int>(luckyUnitItems.size());
    resultRandom = App().GetRandom().Range(0, slotCount - 1);
    // Half the wheel further on, wrapped round: with 8 slots, 6 gives (6 + 4) % 8 = 2.
    result2 = (resultRandom + slotCount / 2) % slotCount;

    const EntityUnitType first = luckyUnitItems[resultRandom]->UnitType;
    const auto other = std::ranges::find_if(_availableUnits, [first](EntityUnitType type) { return type != first; });
    // Overwrites the opposite slot, so that the choice is between two types. When no other type is
    // left, both slots offer the same one.
    luckyUnitItems[result2]->SetData(other == _availableUnits.end() ? first : *other);
}

Routine LuckyUnitPopup::SwitchSkipButtonAfter(float seconds, bool isShown) {
    co_await Seconds(seconds);
    btnSkip->Object().SetActive(isShown);
}

Routine LuckyUnitPopup::ShowResult() {
    co_await Seconds(0.5f);
    luckyUnitItems[resultRandom]->SetSelectd(true);
    luckyUnitItems[result2]->SetSelectd(true);
    // Leaves time to see the two slots blink before the panels change.
    co_await Seconds(2.2f);
    _unitSelectionPanel->SetActive(true);
    _wheelPanel->SetActive(false);
    _unitSelectSpinButton1->SetData(luckyUnitItems[resultRandom]->UnitType);
    _unitSelectSpinButton2->SetData(luckyUnitItems[result2]->UnitType);
}

}  // namespace Game
