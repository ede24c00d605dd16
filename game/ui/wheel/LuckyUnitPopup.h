#pragma once

#include <vector>

#include "game/core/Enums.h"
#include "game/ui/screens/UIScreenBase.h"

namespace Game {

class LuckyUnitItem;
class UnitSelectSpinButton;
struct LuckySpinConfig;

/// The wheel on which a run's next unit type is won. Each showing pauses the battle, draws two opposite slots, spins
/// the arrow onto them and lets the player choose one of the two.
class LuckyUnitPopup final : public UIScreenBase {
public:
    /// Puts every type back on the wheel, for a new run.
    void FirstSetup();
    /// Gives the slots of types that are won to a type that is not.
    void SetUp();
    void RotateWheel();
    /// Cuts the spin short; the result stays the same.
    void StopWheel();
    void StopBtnClicked();
    void Hide(bool hasAnim) override;

    // Set by the scene.
    const LuckySpinConfig* _luckySpinConfig = nullptr;
    SceneObject* _arrowTransform = nullptr;
    Button* btnSkip = nullptr;
    /// Evenly spaced, anticlockwise from the top.
    std::vector<LuckyUnitItem*> luckyUnitItems;
    UnitSelectSpinButton* _unitSelectSpinButton1 = nullptr;
    UnitSelectSpinButton* _unitSelectSpinButton2 = nullptr;
    SceneObject* _wheelPanel = nullptr;
    SceneObject* _unitSelectionPanel = nullptr;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUnlockNewUnit(EntityUnitType type);

    float SlotAngle() const { return 360.0f / static_cast<float>(luckyUnitItems.size()); }
    void DrawResults();
    Routine SwitchSkipButtonAfter(float seconds, bool isShown);
    Routine ShowResult();

    int resultRandom = 0;
    int result2 = 0;
    /// The types that are still to be won in this run.
    std::vector<EntityUnitType> _availableUnits;
    bool _isStopped = false;
};

}  // namespace Game
