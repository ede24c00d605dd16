#pragma once

#include <vector>

#include "engine/graphics/Sprite.h"
#include "game/ui/screens/UIPopupBase.h"

namespace Engine {
class Button;
}

namespace Services {
class ReviewService;
}

namespace Game {

/// Asks for up to five stars. All five lead on to the store's own review dialog.
class RatePopup final : public UIPopupBase {
public:
    void Show(bool hasAnim) override;
    void StarButtonClicked(int index);
    void RateButtonClicked();
    void ShowThankGroup();

    // Set by the scene.
    Button* _closeBtn = nullptr;
    Button* _rateBtn = nullptr;
    /// From left to right, each on an object with the star's image.
    std::vector<Button*> _starBtns;
    SceneObject* _rateGroup = nullptr;
    SceneObject* _thankGroup = nullptr;
    Sprite _startGoldSpr;
    Sprite _startGraySpr;

protected:
    void OnFirstFrame() override;

private:
    Routine ReviewRoutine();

    /// The stars chosen; kept from one showing to the next.
    int _rateValue = 0;
    Services::ReviewService* _reviewManager = nullptr;
    RoutineId _review = RoutineId::None;
};

}  // namespace Game
