/*
 * Drives the mediation facade on the local ad service and checks when it loads, shows, retries and
 * reports ads. Switches() decides how the service answers: it is set before StartAds() for the
 * first loads and changed later for those that follow. TimeLoads() listens to the service's events
 * and turns the answers into gaps in whole seconds, which are compared with the expected waits,
 * while _analytics holds the reported lines until they are taken. After a Restart() the tests
 * subscribe again and zero _lastAnswer, so that no gap spans two launches.
 */
#include "engine/base/Preferences.h"
#include "sdk/mediation/adapters/MediationService.h"
#include "services/AdService.h"
#include "tests/sdk/facades/AdsTest.h"

namespace Testing {
namespace {

using Services::AdFormat;
using Services::AdService;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

class AdAdapterTest : public AdsTest {
protected:
    /// From now on, the whole seconds from each answer to a load of that format to the next, or only from failure to
    /// failure.
    void TimeLoads(AdFormat format, bool onlyFailures = false) {
        const auto note = [this](const auto&) {
            const double last = std::exchange(_lastAnswer, Time::RealNow());
            // The first answer has nothing before it and merely starts the measuring, so n answers
            // give n - 1 gaps. Rounding absorbs the frames by which an answer misses the full
            // second.
            if (last > 0) _gaps.push_back(static_cast<int>(std::lround(_lastAnswer - last)));
        };
        if (!onlyFailures) Service<AdService>().Events(format).loaded.Add(note);
        Service<AdService>().Events(format).loadFailed.Add(note);
    }
    Lines Pay(const std::string& network, const std::string& placement, double revenue) {
        // Drops what was reported earlier, so that the result holds the lines of this one payment.
        _analytics.Take();
        const Services::AdInfo ad{"unit", network, placement, "", "app_open", revenue};
        Service<AdService>().Events(AdFormat::AppOpen).revenuePaid(&ad);
        return _analytics.Take();
    }

    std::vector<int> _gaps;
    double _lastAnswer = 0;
};

TEST_F(AdAdapterTest, LoadsBackOffUpToAMinuteAndStartAfreshAfterASuccess) {
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
        Restart();
        _lastAnswer = 0;
        TimeLoads(format);
        Switches().adFill = false;
        StartAds();
        RunSeconds(200);
        // The wait doubles from 2 and stops at 64. The seven gaps add up to 190 seconds, within
        // the 203 that have run, and the next failure would come at 254.
        EXPECT_THAT(std::exchange(_gaps, {}), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    }
    Switches().adFill = true;
    // No wait is longer than 64 seconds, so by now a retry has succeeded and an app open ad is
    // ready to be shown.
    RunSeconds(64);
    Switches().adFill = false;
    LeaveAndReturn();
    CloseAd();
    RunSeconds(1);
    // The load after the close has failed by now. Clearing the gaps but not _lastAnswer makes the
    // next gap count from that failure: 2 and then 4 seconds fit into the 7 below.
    _gaps.clear();
    RunSeconds(7);
    EXPECT_THAT(_gaps, ElementsAre(2, 4));
}

TEST_F(AdAdapterTest, ARewardedAdThatLoadsButNeverDisplaysKeepsBackingOff) {
    Switches().adDisplayFails = true;
    TimeLoads(AdFormat::Rewarded);
    StartAds();
    _analytics.Take();
    Follow(ZbMediation::ShowRewardedVideo("chest"));
    EXPECT_THAT(Outcome(), ElementsAre("The ad failed to display", "close"));
    EXPECT_THAT(_analytics.Take(),
                ElementsAre("ad_track ad_platform=_applovin ad_format=_reward_ads action_name=_show_fail "
                            "ad_unit_name=test-rewarded network_error_info=The ad failed to display ad_source=Test "
                            "Network mediation_error_info=Test failure placement=chest status_internet=1"));
    for (int i = 0; i < 40; ++i) {
        RunSeconds(0.5f);
        if (ZbMediation::IsRewardedVideoReady()) ZbMediation::ShowRewardedVideo("chest");
    }
    // These loads succeed, so the growing gaps show that a load alone does not reset the wait
    // while displays fail. The next gap would be 16, which is more than the time left.
    EXPECT_THAT(_gaps, ElementsAre(2, 4, 8));
}

TEST_F(AdAdapterTest, AClosedAdIsReloadedNoSoonerThanFiveSecondsAfterItsLoad) {
    TimeLoads(AdFormat::Interstitial);
    StartAds();
    for (const float watched : {0.1f, 20.0f}) {
        ZbMediation::ShowInterstitial("here");
        RunSeconds(watched);
        Tap("close");
        while (!ZbMediation::IsInterstitialReady()) RunFrames(1);
    }
    // The first ad closes about 3 seconds after its load, so the reload waits until 5 have passed.
    // The second is watched for 20, by which time the 5 are long over, and its reload follows at
    // once.
    EXPECT_THAT(_gaps, ElementsAre(5, 20));
}

TEST_F(AdAdapterTest, ABannerIsRetriedUnlessAdsWereRemovedMeanwhile) {
    for (const bool removesAds : {false, true}) {
        Restart();
        Switches().adFill = false;
        StartAds();
        Switches().adFill = true;
        // Set while a retry is waiting: the loads at about 0 and 2 seconds have failed, and the
        // one due at about 6 would succeed. It must not bring up a banner once ads are removed.
        ZbMediation::SetConfigRemoveAds(removesAds);
        RunSeconds(5);
        EXPECT_EQ(ZbMediation::IsBannerShowing(), !removesAds);
        EXPECT_EQ(IsShown("Banner"), !removesAds);
    }
}

TEST_F(AdAdapterTest, ABannerThatStopsFillingBacksOffHoweverLongItHasBeenUp) {
    const std::string record = "ad_track ad_platform=_applovin ad_format=_banner action_name=";
    // Up for long enough, it has refreshed several times, and its creation lies far behind its failures.
    for (const float secondsUp : {0.0f, 150.0f}) {
        Restart();
        _lastAnswer = 0;
        TimeLoads(AdFormat::Banner, true);
        // In the first round the banner never fills before the failures start, and in the second
        // it does so from the beginning.
        Switches().adFill = secondsUp > 0;
        StartAds();
        RunSeconds(secondsUp);
        Switches().adFill = false;
        RunSeconds(430);
        EXPECT_THAT(std::exchange(_gaps, {}), ElementsAre(2, 4, 8, 16, 32, 64, 64, 64, 64, 64)) << secondsUp;
        // Each failure is reported once, and a retry is no new request.
        const Lines records = _analytics.Take({record});
        // Ten gaps lie between eleven failures.
        EXPECT_THAT(records, Contains(record + "_load_fail status_internet=1").Times(11));
        EXPECT_THAT(records, Contains(StartsWith(record + "_request")).Times(1));

        Switches().adFill = true;
        RunSeconds(65);
        EXPECT_TRUE(ZbMediation::IsBannerShowing() && IsShown("Banner"));
    }
}

TEST_F(AdAdapterTest, LoadsAskedForAgainAndAgainKeepTheBackOffsPace) {
    struct Case {
        AdFormat format;
        void (MediationService::*load)();
        std::string record;
        /// Each load of a banner makes it anew, where a full-screen one joins the load under way.
        int requestsPerAsk;
    };
    const std::string prefix = "ad_track ad_platform=_applovin ad_format=";
    for (const auto& [format, load, record, requestsPerAsk] : {
             Case{AdFormat::Interstitial, &MediationService::LoadInterstitial, prefix + "_inter", 1},
             Case{AdFormat::Rewarded, &MediationService::LoadRewardedAd, prefix + "_reward_ads", 1},
             Case{AdFormat::AppOpen, &MediationService::LoadAppOpenAds, prefix + "_open_ads", 1},
             Case{AdFormat::Banner, &MediationService::LoadBanner, prefix + "_banner", 2},
         }) {
        Restart();
        _lastAnswer = 0;
        TimeLoads(format, true);
        Switches().adFill = false;
        StartAds();
        // Long enough for the back-off to have grown to its longest.
        RunSeconds(130);
        MediationService& service = *ZbMediation::GetService(eMediationNetwork::Max);
        _analytics.Take();
        _gaps.clear();
        _lastAnswer = 0;
        for (int i = 0; i < 10; ++i) {
            (service.*load)();
            (service.*load)();
            // Three seconds is far less than the wait of 64, so each gap comes from an ask and not
            // from a retry. The two asks in a row must give one answer between them, or a gap of 0
            // would appear.
            RunSeconds(3);
        }
        // Each ask loads at once, and fails.
        EXPECT_THAT(_gaps, ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 3)) << record;
        EXPECT_THAT(_analytics.Take({record}),
                    Contains(StartsWith(record + " action_name=_request")).Times(10 * requestsPerAsk))
            << record;
        _gaps.clear();
        RunSeconds(250);
        // Twenty asks must leave a single retry, at the longest wait: it fails 64, 128 and 192
        // seconds after the last ask. More retries would add gaps, and a back-off begun afresh
        // would start at 2.
        EXPECT_THAT(_gaps, ElementsAre(64, 64, 64)) << record;

        // A load that succeeds leaves no retry behind.
        Switches().adFill = true;
        _analytics.Take();
        (service.*load)();
        (service.*load)();
        // Outlasts the longest wait of 64 seconds, so a retry left behind would have come due.
        RunSeconds(70);
        EXPECT_THAT(_analytics.Take({record}),
                    Contains(StartsWith(record + " action_name=_request")).Times(requestsPerAsk))
            << record;
    }
}

TEST_F(AdAdapterTest, ABannerShownAgainWhileItsRetryWaitsKeepsOneRetry) {
    TimeLoads(AdFormat::Banner, true);
    StartAds();
    Switches().offline = true;
    // Long enough for its refreshes to have failed and the back-off to have grown to its longest.
    RunSeconds(300);
    _gaps.clear();
    _lastAnswer = 0;
    // Coming out of hiding it fetches a fresh ad, which fails while the retry of the last failure waits.
    ZbMediation::HideBanner();
    ZbMediation::ShowBanner();
    RunSeconds(200);
    // The failed fetch is the first answer, and the retries follow 64, 128 and 192 seconds after
    // it. Had the earlier retry stayed alive beside the new one, its failures would split these
    // gaps.
    EXPECT_THAT(_gaps, ElementsAre(64, 64, 64));
}

TEST_F(AdAdapterTest, ADestroyedBannerStaysDownUntilItIsLoadedAgain) {
    const std::string record = "ad_track ad_platform=_applovin ad_format=_banner";
    Switches().adFill = false;
    StartAds();
    // It has failed, and waits to try again.
    ZbMediation::DestroyBanner();
    Switches().adFill = true;
    _analytics.Take();
    // Twice the longest wait and more, so a retry that outlived the banner would show up in the
    // records.
    RunSeconds(130);
    EXPECT_THAT(_analytics.Take({record}), IsEmpty());
    EXPECT_FALSE(ZbMediation::IsBannerShowing() || IsShown("Banner"));

    ZbMediation::LoadBanner();
    RunSeconds(1);
    EXPECT_TRUE(ZbMediation::IsBannerShowing() && IsShown("Banner"));
}

TEST_F(AdAdapterTest, AClosedAppOpenAdLoadsTheNextOnce) {
    const std::string record = "ad_track ad_platform=_applovin ad_format=_open_ads action_name=";
    StartAds();
    for (int i = 0; i < 10; ++i) {
        LeaveAndReturn();
        CloseAd();
        RunSeconds(1);
    }
    const Lines records = _analytics.Take({record});
    EXPECT_THAT(records, Contains(StartsWith(record + "_show")).Times(10));
    // One request from the start and one after each of the ten closes.
    EXPECT_THAT(records, Contains(StartsWith(record + "_request")).Times(11));
}

TEST_F(AdAdapterTest, AnAppOpenLoadAskedForWhileOneIsReadyDoesNotHoldUpTheNextOne) {
    StartAds();
    MediationService& service = *ZbMediation::GetService(eMediationNetwork::Max);
    ASSERT_TRUE(service.IsAppOpenAdsReady());
    ZbMediation::LoadAppOpenAds();
    LeaveAndReturn();
    CloseAd();
    RunSeconds(1);
    EXPECT_TRUE(service.IsAppOpenAdsReady());
}

TEST_F(AdAdapterTest, WithNothingLoadedARequestIsRefusedAndOnlyAnAppOpenOneLoadsAtOnce) {
    Switches().adFill = false;
    StartAds();
    _analytics.Take();
    Follow(ZbMediation::ShowAppOpenAds("here"));
    Follow(ZbMediation::ShowRewardedVideo("here"));
    // The app open request is turned down but starts a load, hence its _request line. The rewarded
    // one is reported as a failed show and leaves loading to the retry that is already waiting.
    EXPECT_THAT(_analytics.Take(), ElementsAre(HasSubstr("_open_ads action_name=_request"),
                                               HasSubstr("_reward_ads action_name=_show_fail")));
    EXPECT_THAT(Outcome(), ElementsAre("AOA not ready", "close", "Rewarded not ready", "close"));
}

TEST_F(AdAdapterTest, TheAdOnScreenClosesTheLatestRequestOfItsFormat) {
    StartAds();
    Follow(ZbMediation::ShowInterstitial("first"));
    EXPECT_THAT(Outcome(), ElementsAre("showed"));
    ZbMediation::ShowInterstitial("second")->RegisterOnClose(Note("second close")).RegisterOnFail(Note("second fail"));
    CloseAd();
    // The ad was opened by the first request, yet its close is told to the second, which is the
    // latest. The second's own refusal follows, as a failure and then a close. The first hears
    // nothing more.
    EXPECT_THAT(Outcome(), ElementsAre("second close", "second fail", "second close"));
    EXPECT_FALSE(ZbMediation::IsInterstitialShowing());
}

TEST_F(AdAdapterTest, EachStepOfAnAdIsReported) {
    const std::string record = "ad_track ad_platform=_applovin ad_format=_inter action_name=";
    const std::string ad = " ad_unit_name=test-interstitial ad_source=Test Network placement=end status_internet=1";
    const std::string paid =
        " ad_platform=LocalAds ad_unit=test-interstitial ad_format=interstitial ad_network=Test Network currency=usd "
        "value=0.008";
    StartAds();
    EXPECT_THAT(_analytics.Take({record}),
                ElementsAre(record + "_request status_internet=1", record + "_load status_internet=1"));
    ZbMediation::ShowInterstitial("end");
    RunFrames(2);
    Tap("click");
    Tap("close");
    // The ad has just been closed and its successor is not loaded yet, so this request fails with
    // ad_not_ready.
    ZbMediation::ShowInterstitial("again");
    EXPECT_THAT(_analytics.Take(),
                ElementsAre(record + "_show" + ad, "paid_ad_impression" + paid, "ad_impression" + paid,
                            "monet_inter_impression:1", record + "_click" + ad,
                            record + "_show_fail network_error_info=ad_not_ready status_internet=1"));
    EXPECT_THAT(ReadFile("attribution.jsonl"),
                HasSubstr(R"("revenue":0.008,"currency":"USD","adUnit":"test-interstitial")"));
}

TEST_F(AdAdapterTest, RevenueAddsUpToTheThresholdAcrossLaunches) {
    StartAds();
    // This amount stays below the threshold, so no threshold line appears. It is carried over, and
    // the next launch reports 0.007 + 0.004 + 2 * 0.0004 = 0.0118, which as a float may print as
    // 0.01179.
    EXPECT_THAT(Pay("Any", "", 0.007), ElementsAre(StartsWith("paid_ad_impression"), StartsWith("ad_impression")));
    RunFrames(1);
    Restart();
    StartAds();
    // The banner earned 0.0004 in each launch.
    EXPECT_THAT(Pay("Any", "", 0.004).front(),
                testing::MatchesRegex("ad_revenue_with_threshold currency=usd value=0.011(80|79).*"));
    RunFrames(1);
    // The sum starts again from 0 once it is reported. The default of -1 tells a stored 0 from a
    // missing key.
    EXPECT_EQ(_app->Prefs().GetFloat("TaichiTroasCache", -1), 0);
}

TEST_F(AdAdapterTest, TheBiddingNetworksImpressionsCountOnlyAtListedPlacements) {
    Switches().remoteConfig = {{"id_Admob_Bidding", "a|b"}};
    StartAds();
    const std::string bidder = Service<AdService>().BiddingNetworkNames().back();
    // Placement c is not in the list a|b, so the second line, ad_impression, is left out. The
    // attribution file gets the impression all the same.
    EXPECT_THAT(Pay(bidder, "c", 0), ElementsAre(StartsWith("paid_ad_impression")));
    EXPECT_THAT(ReadFile("attribution.jsonl"), HasSubstr(bidder));
    EXPECT_THAT(Pay(bidder, "b", 0), ElementsAre(StartsWith("paid_ad_impression"), StartsWith("ad_impression")));
}

}  // namespace
}  // namespace Testing
