/*
 * Runs the launch as two routines side by side: one loads the game scene, the other moves the bar,
 * waits and fades the screen out. They meet through the scene-loaded flag in the launch state, and
 * the mediation SDK reports through a member flag. The player's data is loaded on creation, before
 * the first frame asks it about removed ads. The SDKs have a time limit, but the scene is waited
 * for however long it takes.
 */
#include "game/core/startup/LoadingController.h"

#include "engine/scene/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/core/save/PlayerDataHolder.h"
#include "game/monetization/AdBridge.h"
#include "game/monetization/analytics/AppTrackingEvent.h"
#include "game/ui/widgets/ProgressBarSlice.h"
#include "sdk/analytics/ZbFirebase.h"
#include "sdk/attribution/ZbAdjust.h"
#include "sdk/mediation/ZbMediation.h"

namespace Game {
namespace {

// The shares of the bar that its two stages fill. The second also takes that share of the loading time.
constexpr float kFirstStage = 0.62f;
constexpr float kSecondStage = 0.3f;

constexpr float kCompleteSeconds = 0.3f;
/// From when the bar starts to complete until the screen starts to fade.
constexpr float kHoldSeconds = 0.7f;
constexpr float kFadeSeconds = 0.3f;

struct LoadingState {
    bool isSceneLoaded = false;
};

}  // namespace

bool LoadingController::IsSceneLoaded() {
    return LaunchState<LoadingState>().isSceneLoaded;
}

void LoadingController::OnCreate() {
    // The routines must go on after the scene change, since the fade comes only once the game
    // scene is there.
    Object().KeepAcrossScenes();
    _playerDataHolder->LoadData();
}

void LoadingController::OnFirstFrame() {
    // Told to the ad layer before mediation starts and well before `ShowLoading` asks for the
    // banner.
    if (_playerDataHolder->IsRemoveAds()) AdBridge::SetRemoveAd(true);
    StartRoutine(ShowLoading());
    StartRoutine(LoadGameScene());
    Zorbe::ZbFirebase::Init();
    // The callback may come after this component is gone, so it holds a handle and checks it.
    Zorbe::ZbMediation::Init([self = Handle<LoadingController>(this)] {
        if (self) self->_isSDKInitialized = true;
    });
    Zorbe::ZbAdjust::Init();
}

Routine LoadingController::LoadGameScene() {
    // Lets the loading screen be drawn first.
    co_await NextFrame();
    App().LoadSceneAsync(kGameSceneIndex);
    while (App().IsLoadingScene()) co_await NextFrame();
    LaunchState<LoadingState>().isSceneLoaded = true;
}

Routine LoadingController::ShowLoading() {
    const float startTime = Time::Now();
    AppTrackingEvent::PushEvent_LoadingStart();

    co_await FillFirstStage();
    // A scene that is ready by now skips this stage, and the bar completes straight from the first
    // one.
    if (!IsSceneLoaded()) co_await FillSecondStage();
    co_await WaitForSdks();
    while (!IsSceneLoaded()) co_await NextFrame();

    // The bar takes 0.3 of the 0.7 seconds held, so it stands full for about 0.4 before the fade.
    _loadingBar->PlayComplete(kCompleteSeconds);
    co_await Seconds(kHoldSeconds);
    Tweens::Fade(*_loadingCanvasGroup, 0, kFadeSeconds);
    co_await Seconds(kFadeSeconds);

    _loadingCanvasGroup->Object().SetActive(false);
    AppTrackingEvent::PushEvent_LoadingComplete(Time::Now() - startTime);
    AdBridge::ShowBanner();
}

Routine LoadingController::FillFirstStage() {
    float elapsed = 0;
    // A loading time of 0 skips the loop, and with it the division.
    while (elapsed < _loadingTime) {
        _loadingBar->SetProgress(elapsed / _loadingTime * kFirstStage);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

Routine LoadingController::FillSecondStage() {
    // With the default 3.5 seconds this stage lasts 1.05 and takes the bar from 0.62 to about
    // 0.92.
    const float duration = kSecondStage * _loadingTime;
    for (float elapsed = Time::Delta(); elapsed < duration; elapsed += Time::Delta()) {
        _loadingBar->SetProgress(kFirstStage + kSecondStage * elapsed / duration);
        co_await NextFrame();
    }
}

Routine LoadingController::WaitForSdks() {
    // The limit counts from the end of the bar's stages, not from the launch. When it runs out,
    // loading goes on without the SDKs.
    for (float elapsed = Time::Delta(); elapsed < _loadingTimeOut; elapsed += Time::Delta()) {
        if (_isSDKInitialized && Zorbe::ZbFirebase::IsFirebaseReady()) co_return;
        co_await NextFrame();
    }
}

}  // namespace Game
