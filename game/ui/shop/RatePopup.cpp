/*
 * Turns a tapped star into a rating, then either saves it and thanks the player or, at five stars,
 * first runs the review service's flow as a routine. When that flow fails, the store page opens
 * instead. Both ways end in ShowThankGroup, which also lifts the block on app-open ads that the
 * five-star path sets.
 */
#include "game/ui/shop/RatePopup.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/save/PlayerData.h"
#include "game/monetization/AdBridge.h"
#include "game/ui/shop/SettingPopup.h"
#include "services/ReviewService.h"

namespace Game {
namespace {

constexpr int kTopRating = 5;

}  // namespace

void RatePopup::Show(bool hasAnim) {
    UIPopupBase::Show(hasAnim);
    _rateGroup->SetActive(true);
    _thankGroup->SetActive(false);
}

void RatePopup::StarButtonClicked(int index) {
    // The index counts from 0: a tap on index 2 gives a rating of 3 and turns images 0 to 2 gold,
    // the others gray.
    _rateValue = index + 1;
    for (int i = 0; i < std::ssize(_starBtns); ++i) {
        _starBtns[i]->Object().Get<Image>()->SetSprite(i <= index ? _startGoldSpr : _startGraySpr);
    }
}

void RatePopup::RateButtonClicked() {
    // A second tap while the flow is pending must not start another one.
    if (IsRoutineRunning(_review)) return;
    if (_rateValue < kTopRating) {
        PlayerData().rating = _rateValue;
        ShowThankGroup();
        return;
    }
    AdBridge::BlockAppOpenAds(true);
    _review = StartRoutine(ReviewRoutine());
}

void RatePopup::ShowThankGroup() {
    _rateGroup->SetActive(false);
    _thankGroup->SetActive(true);
    AdBridge::BlockAppOpenAds(false);
}

void RatePopup::OnFirstFrame() {
    _closeBtn->onClick.Set(this, [this] { Close(); });
    _rateBtn->onClick.Set(this, [this] { RateButtonClicked(); });
    for (int i = 0; i < std::ssize(_starBtns); ++i)
        _starBtns[i]->onClick.Set(this, [this, i] { StarButtonClicked(i); });
}

Routine RatePopup::ReviewRoutine() {
    bool isReviewed = false;
    try {
        _reviewManager = &Service<Services::ReviewService>();
        auto step = _reviewManager->RequestReviewFlow();
        while (!step->isDone) co_await NextFrame();
        if (step->error == Services::ReviewError::None) {
            step = _reviewManager->LaunchReviewFlow(step->result);
            while (!step->isDone) co_await NextFrame();
        }
        // The launch replaces step, so this reads the launch's error, or the request's if nothing
        // was launched.
        isReviewed = step->error == Services::ReviewError::None;
    } catch (const std::exception& error) {
        Log::Warning("The review dialog could not be opened: {}", error.what());
    }

    if (isReviewed) {
        PlayerData().rating = kTopRating;
    } else {
        SettingPopup::OpenStorePage();
    }
    ShowThankGroup();
}

}  // namespace Game
