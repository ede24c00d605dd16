/*
 * Forwards the sample's buttons to the SDK's facades, which it starts on its first frame.
 * Interstitial and rewarded requests pass through `Attend`, which ties the loading cover and the
 * failure message to the request's callbacks. The tracking examples build a record, add optional
 * details with setters and send it with `Track`.
 */
#include "sdk/core/sample/SampleSceneManager.h"

#include "engine/base/Preferences.h"
#include "sdk/analytics/ZbFirebase.h"
#include "sdk/analytics/ZbRemoteConfig.h"
#include "sdk/attribution/ZbAdjust.h"
#include "sdk/core/sample/Dialogs.h"
#include "sdk/mediation/ZbMediation.h"
#include "sdk/tracking/records/Feature_LEVEL_TRACK.h"
#include "sdk/tracking/records/Feature_LOADING_SCREEN.h"
#include "sdk/tracking/records/Feature_UI_TRACK.h"
#include "sdk/tracking/records/FlowRecords.h"

namespace Zorbe::Sample {
namespace {

using namespace BaseTracking;

constexpr std::string_view kLevelKey = "CurrentLevel";

/// Covers the screen until the request closes, and tells the player if it fails.
void Attend(AdsCallback& request, std::string failurePrefix) {
    // Shown before the callbacks are registered, so that a close arriving during registration
    // still finds the cover up and removes it; the other order could leave it on the screen.
    // Failing only shows the message, and it is the close that lifts the cover.
    ADsLoadingDialog::Instance()->Show();
    request.RegisterOnShowed([] {})
        .RegisterOnFail([prefix = std::move(failurePrefix)](const std::string& reason) {
            NotificationDialog::Instance()->ShowMessage(prefix + reason);
        })
        .RegisterOnClose([] { ADsLoadingDialog::Instance()->Hide(); });
}

}  // namespace

int SampleSceneManager::CurrentLevel() {
    return App().Prefs().GetInt(kLevelKey, 1);
}

void SampleSceneManager::SetCurrentLevel(int level) {
    App().Prefs().SetInt(kLevelKey, level);
}

void SampleSceneManager::OnFirstFrame() {
    ZbAdjust::Init();
    ZbFirebase::Init();
    ZbMediation::Init();
}

void SampleSceneManager::SetLevel() {
    // Hands over the function and not its present result, so a call made after
    // `SetCurrentLevel(7)` gets 7. Being static, it needs no manager to be alive.
    ZbMediation::SetRefLevel(CurrentLevel);
}

void SampleSceneManager::RemoveAds() {
    ZbMediation::SetConfigRemoveAds(true);
}

void SampleSceneManager::ShowInter() {
    Attend(*ZbMediation::ShowInterstitial("Interstitial Sample"), "Interstitial Fail: ");
}

void SampleSceneManager::ShowReward() {
    // Kept in a local because the reward callback is registered on the same request after `Attend`
    // is done with it.
    const auto request = ZbMediation::ShowRewardedVideo("Reward Sample");
    Attend(*request, "Reward Fail: ");
    // A game would grant its reward here.
    request->RegisterOnClaimReward([] {});
}

void SampleSceneManager::LoadBanner() {
    ZbMediation::LoadBanner();
}

void SampleSceneManager::ShowBanner() {
    ZbMediation::ShowBanner();
}

void SampleSceneManager::HideBanner() {
    ZbMediation::HideBanner();
}

void SampleSceneManager::DestroyBanner() {
    ZbMediation::DestroyBanner();
}

void SampleSceneManager::ShowAppOpen() {
    // Goes without `Attend`, so neither the loading cover nor a failure message belongs to this
    // format.
    ZbMediation::ShowAppOpenAds("AOA Sample");
}

void SampleSceneManager::GetRemoteConfig() {
    ZbRemoteConfig::GetRemoteConfigData("key", "default_value");
}

void SampleSceneManager::TrackEventIapAdjust(const Services::PurchaseEvent& purchase) {
    ZbAdjust::TrackEventIAPAdjust(purchase);
}

void SampleSceneManager::TrackEventHardCurrency() {
    // The sign gives the direction: 1 ticket comes in from the daily reward, and -1 is the ticket
    // spent on an undo. Soft currency and boosters follow the same rule.
    Feature_HARD_CURRENCY::Create("ticket", 1).SetPlacement("daily_reward").Track();
    Feature_HARD_CURRENCY::Create("ticket", -1).SetPlacement("use_booster_undo").Track();
}

void SampleSceneManager::TrackEventSoftCurrency() {
    Feature_SOFT_CURRENCY::Create("coin", 1000).SetPlacement("coin_pack_1").Track();
    Feature_SOFT_CURRENCY::Create("coin", -5000).SetPlacement("purchase_skin_background1").Track();
}

void SampleSceneManager::TrackEventBooster() {
    // The amount counts boosters, not their price: two hints are received here, and one is used up
    // in the last line.
    Feature_BOOSTER_TRACK::Create("hint", 2).SetPlacement("daily_reward").Track();
    Feature_BOOSTER_TRACK::Create("undo", 10).SetPlacement("booster_pack_1").Track();
    Feature_BOOSTER_TRACK::Create("undo", -1).SetPlacement("use_booster_undo").Track();
    Feature_BOOSTER_TRACK::Create("hint", -1).SetPlacement("use_booster_hint").Track();
}

void SampleSceneManager::TrackEventLevel() {
    using Level = Feature_LEVEL_TRACK;
    // A start needs just the level's number; the step and the mode are optional and go in before
    // `Track`.
    Level::CreateStartEvent(1).Track();
    Level::CreateStartEvent(2).SetStep(1).Track();
    Level::CreateStartEvent(5).SetMode("adventure").Track();
    Level::CreateWinEvent(1).SetDuration(60).SetIsUseBooster(true).SetIsViewAds(false).Track();
    // A surrender takes its reason as an argument, whereas a revive gets one through a setter.
    Level::CreateSurrenderEvent(2, "time_out").SetIsUseBooster(true).SetIsViewAds(true).Track();
    Level::CreateSurrenderEvent(2, "back_to_menu").Track();
    Level::CreateReviveEvent(3).SetMode("campaign").SetReviveType("ads").SetReviveReason("time_out").Track();
}

void SampleSceneManager::TrackEventUI() {
    // The screen comes first, then the button pressed on it.
    Feature_UI_TRACK::Create("menu", "btn_play").Track();
    Feature_UI_TRACK::Create("menu", "btn_setting").Track();
    Feature_UI_TRACK::Create("setting", "btn_close").Track();
    Feature_UI_TRACK::Create("setting", "btn_sound_on").Track();
    Feature_UI_TRACK::Create("ingame", "btn_pause").Track();
}

void SampleSceneManager::TrackLoadingScene() {
    // Sent back to back here; in a game the loading itself lies between the two calls.
    Feature_LOADING_SCREEN::TrackEventStartLoading();
    Feature_LOADING_SCREEN::TrackEventEndLoading();
}

}  // namespace Zorbe::Sample
