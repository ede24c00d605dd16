#pragma once

#include "sdk/analytics/ZbFirebase.h"
#include "sdk/mediation/ZbMediation.h"
#include "tests/support/LocalServicesTest.h"

namespace Testing {

using namespace Zorbe;
using testing::ElementsAre;
using testing::IsEmpty;

/// The mediation facade on the local ad service.
class AdsTest : public LocalServicesTest {
protected:
    /// Runs until an ad of each format has had the time to load. Interstitials need no interval.
    void StartAds() {
        ZbFirebase::Init();
        ZbMediation::Init();
        RunSeconds(3);
        ZbMediation::SetConfigInterstitialInterval(0);
    }

    /// Notes what happens to a request.
    template <class Callback>
    void Follow(const std::shared_ptr<Callback>& request) {
        request->RegisterOnShowed(Note("showed")).RegisterOnClose(Note("close"));
        request->RegisterOnFail([this](const std::string& reason) { _heard.push_back(reason); });
        if constexpr (std::is_same_v<Callback, RewardedAdsCallback>) request->RegisterOnClaimReward(Note("reward"));
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { _heard.push_back(text); };
    }
    /// What was heard, after the frames that an answer takes.
    Lines Outcome() {
        RunFrames(2);
        return std::exchange(_heard, {});
    }
    void CloseAd() {
        RunSeconds(3.1f);
        Tap("close");
    }
    void LeaveAndReturn() {
        _app->SetPaused(PauseReason::Background, true);
        _app->SetPaused(PauseReason::Background, false);
        RunFrames(2);
    }

    Lines _heard;
};

}  // namespace Testing
