/*
 * Checks the local ad service itself: the events an ad raises from loading to closing, the pause
 * of the game, and the refresh of banners. Listen writes each event of a format into _heard, and
 * LoadAndShow takes an ad through both steps. Listening has to begin before the load, or its
 * events are missed.
 */
#include "services/AdService.h"
#include "tests/support/LocalServicesTest.h"

namespace Testing {
namespace {

using namespace Services;
using testing::ElementsAre;

class LocalAdsTest : public LocalServicesTest {
protected:
    void Listen(AdFormat format) {
        // The inner function takes any arguments, so one note fits events with different
        // parameters. Whether the game is paused is read when the event comes, not when the
        // listener is added.
        const auto note = [this](std::string name) {
            return [this, name](const auto&...) { _heard.push_back(name + (_app->IsPaused() ? " (paused)" : "")); };
        };
        AdEvents& events = _ads.Events(format);
        events.loaded.Add(note("loaded"));
        events.loadFailed.Add(note("load failed"));
        events.displayed.Add(note("displayed"));
        events.displayFailed.Add(note("display failed"));
        events.revenuePaid.Add(note("paid"));
        events.clicked.Add(note("clicked"));
        events.receivedReward.Add(note("reward"));
        events.hidden.Add(note("hidden"));
    }
    void LoadAndShow(AdFormat format) {
        _ads.Load(format, "unit");
        // The load needs this time to finish before the ad can be shown.
        RunSeconds(1);
        _ads.Show(format, "unit");
        RunFrames(1);
    }

    AdService& _ads = Service<AdService>();
    Lines _heard;
};

TEST_F(LocalAdsTest, ARewardedAdPausesTheGameAndClosesOnlyAfterThreeSeconds) {
    Listen(AdFormat::Rewarded);
    LoadAndShow(AdFormat::Rewarded);
    // Showing uses the ad up, so the next one needs a new load.
    EXPECT_FALSE(_ads.IsReady(AdFormat::Rewarded, "unit"));
    RunSeconds(2.9f);
    EXPECT_FALSE(IsShown("close"));
    RunSeconds(0.1f);
    Tap("click");
    Tap("close");
    // The first events come before the game is paused, and "hidden" comes when it runs again.
    EXPECT_THAT(_heard, ElementsAre("loaded", "displayed", "paid", "reward (paused)", "clicked (paused)", "hidden"));
    EXPECT_FALSE(IsShown("Ad"));
}

TEST_F(LocalAdsTest, LoadingAndDisplayingCanFail) {
    Listen(AdFormat::Interstitial);
    // Without an ad to fill the request the load fails, and the Show that follows fails as well.
    Switches().adFill = false;
    LoadAndShow(AdFormat::Interstitial);
    Switches() = {.adDisplayFails = true};
    LoadAndShow(AdFormat::Interstitial);
    Switches() = {};
    // Nobody listens to this format, so it leaves no words. The ad stays open and keeps the game
    // paused: the interstitial after it can still load, but not be displayed.
    LoadAndShow(AdFormat::AppOpen);
    LoadAndShow(AdFormat::Interstitial);
    EXPECT_THAT(_heard, ElementsAre("load failed", "display failed", "loaded", "display failed", "loaded (paused)",
                                    "display failed (paused)"));
}

TEST_F(LocalAdsTest, AListenerThatThrowsDoesNotStrandTheAd) {
    _ads.Events(AdFormat::Interstitial).displayed.Add([](const AdInfo&) { throw std::runtime_error("oops"); });
    LoadAndShow(AdFormat::Interstitial);
    // The exception of the listener ends in the log. The ad stays open with the game paused, and
    // closing it works as usual.
    EXPECT_TRUE(TestLog().TakeError("oops"));
    EXPECT_TRUE(_app->IsPaused());
    Tap("close");
    EXPECT_FALSE(_app->IsPaused());
}

TEST_F(LocalAdsTest, TheBannerRefreshesOnlyWhileItShows) {
    Listen(AdFormat::Banner);
    _ads.CreateBanner("unit", BannerPosition::BottomCenter);
    _ads.StartBannerAutoRefresh("unit");
    _ads.ShowBanner("unit");
    RunSeconds(31);
    // The size on the play area times its scale gives screen pixels, the same unit as the height
    // of the service times the screen density.
    const float height = RectTransform::Of(*SceneObject::FindByName("Banner")).Size().y * PlayArea::Current().scale;
    EXPECT_FLOAT_EQ(_ads.AdaptiveBannerHeight(AdService::kFullWidth) * _ads.ScreenDensity(), height);
    EXPECT_THAT(std::exchange(_heard, {}), ElementsAre("loaded", "paid", "loaded", "paid"));

    _ads.HideBanner("unit");
    // Hidden or destroyed, the banner lets more than two refresh periods pass. The single pair
    // expected at the end covers all the time since it was hidden.
    RunSeconds(70);
    EXPECT_FALSE(IsShown("Banner"));
    _ads.ShowBanner("unit");
    RunSeconds(1);
    _ads.DestroyBanner("unit");
    _ads.ShowBanner("unit");
    RunSeconds(70);
    EXPECT_FALSE(IsShown("Banner"));
    EXPECT_THAT(_heard, ElementsAre("loaded", "paid"));
}

}  // namespace
}  // namespace Testing
