/*
 * Checks the text that tracking calls leave with the analytics: events as a name with key=value
 * pairs, user properties as name:value. The records of the SDK, its counters and its watch on the
 * network all end in the same list, which Take hands over and empties. The fixture starts the
 * analytics in its constructor and sets the lines of that start aside in _atStart, so a test sees
 * just its own. After a restart a test has to call StartAnalytics itself before it tracks
 * anything.
 */
#include "sdk/analytics/ZbFirebase.h"
#include "sdk/mediation/AdEventHubs.h"
#include "sdk/tracking/UserProperties.h"
#include "sdk/tracking/ZorbeTrackerConfig.h"
#include "sdk/tracking/records/Feature_AD_TRACK.h"
#include "sdk/tracking/records/Feature_IAP_TRACK.h"
#include "sdk/tracking/records/Feature_LEVEL_TRACK.h"
#include "sdk/tracking/records/Feature_LOADING_SCREEN.h"
#include "sdk/tracking/records/Feature_UI_TRACK.h"
#include "sdk/tracking/records/FlowRecords.h"
#include "services/local/LocalDevice.h"
#include "tests/support/LocalServicesTest.h"

namespace Testing {
namespace {

using namespace Zorbe;
using namespace Zorbe::BaseTracking;
using testing::ElementsAre;
using testing::StartsWith;

struct Note {
    RecordText first, second;
    std::optional<int> count;
};
// LogEvent learns the names and the order of the fields from this description, so a new field of
// Note must be listed here too.
BOOST_DESCRIBE_STRUCT(Note, (), (first, second, count))

class TrackingTest : public LocalServicesTest {
protected:
    TrackingTest() { StartAnalytics(); }

    void StartAnalytics() {
        ZbFirebase::Init();
        // The start sends its lines during these frames. Taken too early, they would turn up in
        // the list of the test.
        RunFrames(2);
        _atStart = _analytics.Take();
    }

    Lines _atStart;
};

TEST_F(TrackingTest, TheFirstValueThatIsSentNamesTheEvent) {
    // An unset field and the exact text "NONE" are skipped, while "none" and the number 0 are
    // sent. So the first record becomes "note count=3". In the third, "second" is the first value
    // left and names the event. The fourth has nothing left, which logs an error and sends no
    // event.
    ZbTrack::LogEvent(Note{"note", "NONE", 3});
    ZbTrack::LogEvent(Note{"note", "none"});
    ZbTrack::LogEvent(Note{{}, "second", 0});
    ZbTrack::LogEvent(Note{"NONE"});
    EXPECT_TRUE(TestLog().TakeError("LogEvent: parameterValue.Count == 0"));
    ZbTrack::SetUserProperties(USER_PROPERTIES{USER_PROPERTIES_TYPE::unlock_level, "4"});
    EXPECT_THAT(_analytics.Take(), ElementsAre("note count=3", "note second=none", "second count=0", "unlock_level:4"));
}

TEST_F(TrackingTest, TheSdksOwnPropertiesAreNamedAfterTheirKind) {
    ZbTrack::SetUserPropertyLevel(12);
    ZbTrack::SetUserPropertyHardCurrency(300);
    ZbTrack::SetUserPropertySoftCurrency(4000);
    ZbTrack::SetUserPropertyRemoveAds(true);
    ZbTrack::LogEvent("bare");
    EXPECT_THAT(_analytics.Take(), ElementsAre("unlock_level:12", "hard_currency_current:300",
                                               "soft_currency_current:4000", "remove_ads:True", "bare"));

    // The asset is optional: without it the result is empty. Its dataEventJson is kept as text and
    // not parsed.
    EXPECT_FALSE(ZorbeTrackerConfig::LoadInstance());
    RestartWithAsset("ZorbeTrackerConfig", R"({"dataEventJson": "[]"})");
    EXPECT_EQ(ZorbeTrackerConfig::LoadInstance().value().dataEventJson, "[]");
}

TEST_F(TrackingTest, TheReadyMadeRecordsKeepTheirWireOrder) {
    using Ad = Feature_AD_TRACK;
    // The ad record carries the state of the network, so its line ends in status_internet=0.
    Switches().offline = true;
    Ad::Create(Ad::Ad_Platform::_applovin, Ad::Ad_Format::_inter, Ad::ACTION_NAME::_load).Track();
    Feature_BOOSTER_TRACK::Create("hint", 2).SetPlacement("daily").Track();
    // The setters are called in the opposite order of the expected fields, here and in the next
    // record: the order on the wire belongs to the record and not to the caller. An amount of 0 is
    // written as _out, while 50 below is written as _in.
    Feature_HARD_CURRENCY::Create("ticket", 0).SetGroupPlacement("g").SetPlacement("p").Track();
    Feature_SOFT_CURRENCY::Create("coin", 50).SetPlacement("p").SetGroupPlacement("g").Track();
    // Flags that are set are written as _1, and fields that were not set do not appear.
    Feature_LEVEL_TRACK::CreateSurrenderEvent(5, "bored").SetIsViewAds(true).SetIsUseBooster(true).Track();
    Feature_LEVEL_TRACK::CreateWinEvent(1).SetDuration(60).SetMode("m").SetStep(2).Track();
    Feature_LEVEL_TRACK::CreateReviveEvent(3).SetReviveType("ads").SetReviveReason("late").Track();
    Feature_UI_TRACK::Create("menu", "play").Track();
    EXPECT_THAT(
        _analytics.Take(),
        ElementsAre("ad_track ad_platform=_applovin ad_format=_inter action_name=_load status_internet=0",
                    "booster_track action_type=_action action_name=_in booster_name=hint placement=daily value=2",
                    "hard_currency action_type=_action action_name=_out currency=ticket value=0 placement=p "
                    "group_placement=g",
                    "soft_currency action_type=_action action_name=_in group_placement=g currency=coin value=50 "
                    "placement=p",
                    "level_track action_type=_end action_name=_surrender level=5 result=_lose lose_reason=bored "
                    "is_use_booster=_1 is_view_ads=_1",
                    "level_track action_type=_end action_name=_end level=1 step=2 mode=m result=_win duration=60",
                    "level_track action_type=_action action_name=_revive level=3 revive_reason=late revive_type=ads",
                    "ui_track action_type=_action action_name=_click placement=menu button_name=play"));
}

TEST_F(TrackingTest, TimedRecordsCountWholeSeconds) {
    using Iap = Feature_IAP_TRACK;
    RunSeconds(2);
    // An end without a start before it still gives a duration, here the 2 seconds that have run.
    Feature_LOADING_SCREEN::TrackEventEndLoading();
    Feature_LOADING_SCREEN::TrackEventStartLoading();
    // Create also keeps the record that GetCurrent gives back later, with its product, its
    // placement and the time of its creation.
    Iap::Create("gems", Iap::PLACEMENT::_shop).SetTypeShop("only in the copy");
    // The 4.7 seconds are reported as 4, so the fraction is cut off and not rounded. The creation
    // time is compared by its first digits only, and includes the frames that StartAnalytics ran.
    RunSeconds(4.7f);
    Feature_LOADING_SCREEN::TrackEventEndLoading();
    Iap::GetCurrent().CreateAction(Iap::ACTION_TYPE::_action, Iap::ACTION_NAME::_purchase_success).Track();
    EXPECT_THAT(_analytics.Take(),
                ElementsAre("loading_screen duration=2 action_name=_end", "loading_screen action_name=_start",
                            "loading_screen duration=4 action_name=_end",
                            StartsWith("iap_track action_type=_action action_name=_purchase_success placement=_shop "
                                       "product_id=gems duration=4 timeCreate=2.03")));
}

TEST_F(TrackingTest, TheStartReportsTheDeviceAndThenOnlyChangesOfTheNetwork) {
    // Apart from the network and the fixed 96 dpi, the values depend on the machine or the user,
    // so only their names are compared.
    EXPECT_THAT(_atStart, ElementsAre("status_internet:True", StartsWith("user_id:"), StartsWith("device_ram:"),
                                      StartsWith("device_chip:"), "device_dpi:96", StartsWith("device_capacity:")));
    // The network is looked at from time to time and not at once: 4 seconds after the change
    // nothing is sent yet. The following 30 seconds bring one line, as an unchanged state is not
    // repeated.
    RunSeconds(25);
    Switches().offline = true;
    RunSeconds(4);
    EXPECT_THAT(_analytics.Take(), ElementsAre());
    RunSeconds(30);
    EXPECT_THAT(_analytics.Take(), ElementsAre("status_internet:False"));
}

TEST_F(TrackingTest, CountersLastAcrossLaunches) {
    // Of the four kinds only rewarded ads and interstitials have a counter. The other two must
    // leave no line.
    for (const eAdsType type : {eAdsType::Rewarded, eAdsType::Banner, eAdsType::Interstitial, eAdsType::AppOpenAd}) {
        EventAdsImpressionSuccess::Trigger(type);
    }
    // The sum keeps its fraction and is rounded only for sending, with halves going to the even
    // number: 2.5 is sent as 2, and after the restart 2.5 + 1 = 3.5 is sent as 4. Adding to the
    // rounded 2 would give 3.
    ZbTrack::OnPurchaseIap(2.5f);
    EXPECT_THAT(_analytics.Take(), ElementsAre("monet_reward_impression:1", "monet_inter_impression:1", "monet_iap:1",
                                               "monet_iap_value:2"));
    Restart();
    StartAnalytics();
    EventAdsImpressionSuccess::Trigger(eAdsType::Rewarded);
    ZbTrack::OnPurchaseIap(1);
    EXPECT_THAT(_analytics.Take(), ElementsAre("monet_reward_impression:2", "monet_iap:2", "monet_iap_value:4"));
}

TEST_F(TrackingTest, ASecondStartCountsAndWatchesNothingTwice) {
    // The fixture has already started everything once. A handler registered again would count each
    // impression twice, and a second watch would report the lost network twice.
    ZbFirebase::Init();
    RunFrames(2);
    ZbTrack::Init();
    for (int i = 0; i < 2; ++i) EventAdsImpressionSuccess::Trigger(eAdsType::Rewarded);
    Switches().offline = true;
    RunSeconds(11);
    EXPECT_THAT(_analytics.Take(),
                ElementsAre("monet_reward_impression:1", "monet_reward_impression:2", "status_internet:False"));
    EXPECT_EQ(ZbTrack::RewardImpressionCount(), 2);
}

TEST_F(TrackingTest, StorageIsInWholeGibibytesOrZero) {
    struct Device : Services::Local::LocalDevice {
        using LocalDevice::LocalDevice;
        // As long as stats is empty, value() throws, which plays a device that cannot tell its
        // storage. The capacity is then 0, and the exception does not reach the caller.
        Services::StorageStats GetStorageStats(const std::filesystem::path&) const override { return stats.value(); }
        std::optional<Services::StorageStats> stats;
    };
    const auto device = std::make_shared<Device>(Switches());
    ProvideService<Services::DeviceService>(device);
    EXPECT_EQ(ZbTrack::GetAndroidStorageCapacity(), 0);
    // Blocks of 4096 bytes times 15,000,000 make 61,440,000,000 bytes. Divided by 1,073,741,824
    // that is about 57.2, which is cut to 57.
    device->stats = {4096, 15'000'000};
    EXPECT_EQ(ZbTrack::GetAndroidStorageCapacity(), 57);
}

}  // namespace
}  // namespace Testing
