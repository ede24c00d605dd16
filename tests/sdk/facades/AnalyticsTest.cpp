/*
 * Tests the start of analytics, the events held back until then, and the remote values passed on
 * to mediation and cached in the preferences. The order matters throughout: switches and hooks are
 * set before ZbFirebase::Init(), and a few frames must run before its outcome can be seen.
 * Restart() begins a new launch that keeps the preferences, which is how the cache is checked.
 */
#include "engine/base/Preferences.h"
#include "sdk/analytics/ZbFirebase.h"
#include "sdk/analytics/ZbRemoteConfig.h"
#include "sdk/mediation/ZbMediation.h"
#include "tests/support/LocalServicesTest.h"

namespace Testing {
namespace {

using namespace Zorbe;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public LocalServicesTest {
protected:
    void StartWith(Services::Local::LocalSettings switches) {
        Restart();
        // Replaces the settings as a whole, so a switch that the caller leaves out returns to its
        // default. This has to come after Restart() and before Init(), which acts on them.
        Switches() = std::move(switches);
        ZbFirebase::Init();
        RunFrames(2);
    }
};

TEST_F(AnalyticsTest, AnEventWaitsUpToTenSecondsForTheStartAndKeepsItsPlace) {
    ZbFirebase::LogEventAsync("e_too_early");
    RunSeconds(7.5f);
    ZbFirebase::LogEventAsync("e_held", {{"n", 1.5}});
    ZbFirebase::LogEvent("e_impatient");
    ZbFirebase::SetUserProperty("e_property", "lost");
    RunSeconds(3.2f);
    ZbFirebase::Init();
    RunFrames(1);
    ZbFirebase::LogEventAsync("e_later");
    RunSeconds(2);
    // The start comes at 10.7 seconds: e_too_early has waited longer than ten and is dropped,
    // while e_held has waited 3.2 and goes out ahead of e_later. LogEvent and SetUserProperty do
    // not wait for the start, so what they were given before it is lost.
    EXPECT_THAT(_analytics.Take({"e_"}), ElementsAre("e_held n=1.5", "e_later"));
}

TEST_F(AnalyticsTest, AHeldEventGoesOutByItselfAndTheHooksRunInOrder) {
    Lines calls;
    ZbFirebase::onFirebaseInitCompleted() = [&] { calls.push_back("hook"); };
    ZbRemoteConfig::OnFetchDone() = [&] { calls.push_back("fetched"); };
    ZbFirebase::LogEventAsync("e_held");
    ZbFirebase::Init([&] { calls.push_back("handler"); });
    RunSeconds(1.1f);
    EXPECT_THAT(_analytics.Take({"e_"}), ElementsAre("e_held"));
    EXPECT_THAT(calls, ElementsAre("handler", "hook", "fetched"));
    // The fetch hook is cleared after it has run, so a later fetch needs a new one.
    EXPECT_FALSE(ZbRemoteConfig::OnFetchDone());
}

TEST_F(AnalyticsTest, OnlyTheFirstInitCounts) {
    Lines calls;
    const auto note = [&calls](std::string call) { return [&calls, call] { calls.push_back(call); }; };
    ZbFirebase::Init(note("first"));
    ZbFirebase::Init(note("second"));
    RunFrames(2);
    // A second start would run these again: the hook on its success and the end of its fetch.
    ZbFirebase::onFirebaseInitCompleted() = note("hook");
    ZbRemoteConfig::OnFetchDone() = note("fetched");
    ZbFirebase::Init(note("third"));
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("first"));
}

TEST_F(AnalyticsTest, AFailedStartDropsEverythingAndLeavesTheCacheUnread) {
    _app->Prefs().SetInt("interstitialAds_Interval", 45);
    StartWith({.analyticsStarts = false});
    EXPECT_TRUE(TestLog().TakeError("Unavailable"));
    // This turns true after a failed start as well; IsFirebaseReady tells whether events can be
    // sent.
    EXPECT_TRUE(ZbFirebase::IsFirebaseInitSuccess());
    EXPECT_FALSE(ZbFirebase::IsFirebaseReady());
    ZbFirebase::LogEventAsync("event");
    RunSeconds(11);
    EXPECT_THAT(_analytics.Take(), IsEmpty());
    // The cached 45 reaches neither side. The remote config keeps its own default of 30, and
    // mediation keeps its own 60, since nothing was handed over.
    EXPECT_EQ(ZbRemoteConfig::interstitialAds_Interval(), 30);
    EXPECT_EQ(ZbMediation::config().interstitialAds_Interval, 60);

    // Nor does a second call try again, though the service would now start.
    Switches().analyticsStarts = true;
    bool isHandled = false;
    ZbFirebase::Init([&] { isHandled = true; });
    RunFrames(2);
    EXPECT_FALSE(ZbFirebase::IsFirebaseReady());
    EXPECT_FALSE(isHandled);
}

TEST_F(AnalyticsTest, TheSdksValuesAreCachedForTheNextLaunchButTheGamesAreNot) {
    StartWith({.remoteConfig = {{"interstitialAds_Interval", "45"},
                                {"taichi_Threshold", "0.5"},
                                {"id_Admob_Bidding", "a1 | b2||c3"},
                                {"own", "7"}}});
    EXPECT_EQ(ZbRemoteConfig::GetRemoteConfigData("own", "5"), "7");
    // After a successful fetch an unknown key gives "" and not the caller's default, which is used
    // when nothing was fetched, as in the offline launch below.
    EXPECT_EQ(ZbRemoteConfig::GetRemoteConfigData("unknown", "5"), "");

    const auto expectCachedValues = [] {
        EXPECT_EQ(ZbMediation::config().interstitialAds_Interval, 45);
        EXPECT_EQ(ZbMediation::config().taichi_Thresshold, 0.5f);
        // Spaces around a name are trimmed, and the gap between two bars stays as an empty name.
        EXPECT_THAT(*ZbMediation::config().appids_admob, ElementsAre("a1", "b2", "", "c3"));
    };
    expectCachedValues();
    StartWith({.offline = true});
    expectCachedValues();
    EXPECT_EQ(ZbRemoteConfig::GetRemoteConfigData("own", "5"), "5");
    // A text that is not a number leaves the cached 45 in force.
    StartWith({.remoteConfig = {{"interstitialAds_Interval", "soon"}}});
    expectCachedValues();

    // An empty list empties the one that mediation was given, and the cache.
    StartWith({.remoteConfig = {{"id_Admob_Bidding", ""}}});
    EXPECT_THAT(*ZbMediation::config().appids_admob, IsEmpty());
    EXPECT_EQ(_app->Prefs().GetString("id_Admob_Bidding", "?"), "");
}

TEST_F(AnalyticsTest, AFailedFirstFetchStillHandsTheDefaultsToMediation) {
    StartWith({.offline = true});
    EXPECT_FALSE(ZbRemoteConfig::IsDataFetched());
    // Mediation's own value is 60, so 30 shows that the defaults were handed over. They are not
    // written to the preferences, where they would pass for fetched values.
    EXPECT_EQ(ZbMediation::config().interstitialAds_Interval, 30);
    EXPECT_THAT(*ZbMediation::config().appids_admob, IsEmpty());
    EXPECT_FALSE(_app->Prefs().Has("interstitialAds_Interval"));
}

}  // namespace
}  // namespace Testing
