/*
 * Plays the sample scene against the local services, pressing its buttons by name and checking
 * what the user would see or what the services wrote down. The fixture relaunches the app with
 * that scene, provides the services and only then starts it. Presses call the click handlers
 * directly, and the tests run frames or seconds to let the effects arrive. Analytics and
 * attribution are read back from journal files in the data folder, dialogs and banners from the
 * scene itself.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/base/json/JsonValue.h"
#include "engine/ui/Button.h"
#include "sdk/core/sample/Dialogs.h"
#include "sdk/core/sample/Logger.h"
#include "sdk/core/sample/SafeArea.h"
#include "sdk/core/sample/SampleScene.h"
#include "sdk/core/sample/SampleSceneManager.h"
#include "sdk/core/support/ZorbeLog.h"
#include "sdk/mediation/ZbMediation.h"
#include "services/local/LocalServices.h"
#include "tests/support/EngineTest.h"

namespace Zorbe::Sample {
namespace {

using testing::HasSubstr;

class SampleTest : public Testing::EngineTest {
protected:
    // Tests that need the services ready run this long first. The refusal test leaves it out on
    // purpose, to meet the mediation before it has started.
    static constexpr float kStartSeconds = 6;

    SampleTest() {
        Relaunch({.scenes = {{"Sample", BuildSampleScene}}});
        Services::Local::ProvideAll();
        _app->Start();
    }

    // Shown means that the name can be found in the scene. The banner test relies on a hidden
    // placeholder not being found.
    static bool IsShown(std::string_view name) { return SceneObject::FindByName(name) != nullptr; }
    template <class T>
    static T& Find() {
        // For components that the scene is sure to hold, since the handle is dereferenced at once.
        return *Handle<T>(App().GetScene().FindComponent<T>());
    }

    // Needs an object of that name with a Button on it. The click skips pointer input, and the
    // three frames after it let what it started take effect.
    void Press(std::string_view name) {
        const Handle<SceneObject> object = SceneObject::FindByName(name);
        Handle<Button>(object->Get<Button>())->onClick();
        RunFrames(3);
    }

    // A journal that does not exist yet reads as empty, so its size is then 0.
    std::string Journal(const char* name) const { return Files::Read(_dataFolder.Path() / name).value_or(""); }

    /// The analytics events that the button sends, each as its name and its values.
    std::vector<std::string> EventsOf(std::string_view button) {
        // The journal keeps the lines of earlier presses, so its size before the press marks where
        // the new ones begin.
        const std::size_t before = Journal("analytics.jsonl").size();
        Press(button);
        std::istringstream lines(Journal("analytics.jsonl").substr(before));
        std::vector<std::string> events;
        for (std::string line; std::getline(lines, line);) {
            // Each line is one JSON object. The values follow the event's name in their order and
            // their keys are dropped, so ui_track with the values _action, _click, menu and
            // btn_play becomes "ui_track _action _click menu btn_play".
            const JsonValue event = JsonValue::Parse(line);
            events.push_back(event.At("event").AsString());
            for (const auto& parameter : event.At("params").Members())
                events.back() += ' ' + parameter.value.AsString();
        }
        return events;
    }
};

TEST_F(SampleTest, TheTrackingButtonsReachTheAnalyticsService) {
    RunSeconds(kStartSeconds);
    // The order within a list counts, and an empty list means that the button must add nothing to
    // the analytics journal.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"TrackEventHardCurrency",
         {"hard_currency _action _in ticket 1 daily_reward", "hard_currency _action _out ticket -1 use_booster_undo"}},
        {"TrackEventSoftCurrency",
         {"soft_currency _action _in coin 1000 coin_pack_1",
          "soft_currency _action _out coin -5000 purchase_skin_background1"}},
        {"TrackEventBooster",
         {"booster_track _action _in hint daily_reward 2", "booster_track _action _in undo booster_pack_1 10",
          "booster_track _action _out undo use_booster_undo -1",
          "booster_track _action _out hint use_booster_hint -1"}},
        {"TrackEventLevel",
         {"level_track _start _start 1", "level_track _start _start 2 1", "level_track _start _start 5 adventure",
          "level_track _end _end 1 _win 60 _1 _0", "level_track _end _surrender 2 _lose time_out _1 _1",
          "level_track _end _surrender 2 _lose back_to_menu", "level_track _action _revive 3 campaign time_out ads"}},
        {"TrackEventUI",
         {"ui_track _action _click menu btn_play", "ui_track _action _click menu btn_setting",
          "ui_track _action _click setting btn_close", "ui_track _action _click setting btn_sound_on",
          "ui_track _action _click ingame btn_pause"}},
        {"TrackLoadingScene", {"loading_screen _start", "loading_screen 0 _end"}},
        {"TrackEventIapFromHome", {}},
        {"TrackEventIapFromShop", {}},
    };
    for (const auto& [button, events] : cases) EXPECT_EQ(EventsOf(button), events);
}

TEST_F(SampleTest, APurchaseReachesTheAttributionService) {
    RunSeconds(kStartSeconds);
    Press("TrackEventIapAdjust");
    // The purchase takes a second press to confirm it; the second that follows gives it time to
    // reach the journal.
    Press("confirm");
    RunSeconds(1);
    EXPECT_THAT(Journal("attribution.jsonl"), HasSubstr("sample_pack"));
}

TEST_F(SampleTest, ARefusalIsShownUntilTwoSecondsAfterTheLatest) {
    const NotificationDialog& notification = *NotificationDialog::Instance();
    Press("ShowInter");
    EXPECT_EQ(notification.txt->GetText(), "Interstitial Fail: not init");
    // A refusal must also take down the loading dialog, or it would stay over the scene with no ad
    // to end it.
    EXPECT_FALSE(ADsLoadingDialog::Instance()->dialog->IsActive());
    RunSeconds(1);
    // By now the facade has started and the ad network refuses.
    Press("ShowReward");
    EXPECT_THAT(notification.txt->GetText(), testing::StartsWith("Reward Fail: "));
    EXPECT_FALSE(ADsLoadingDialog::Instance()->dialog->IsActive());
    // The first refusal is now about 2.9 s old and the second 1.9 s. A dialog still timed by the
    // first would already be gone.
    RunSeconds(1.9f);
    EXPECT_TRUE(notification.dialog->IsActive());
    // Brings the second refusal to about 2.1 s, just past its two seconds.
    RunSeconds(0.2f);
    EXPECT_FALSE(notification.dialog->IsActive());
}

TEST_F(SampleTest, TheLevelGateFollowsThePreferenceOnceItIsSet) {
    RunSeconds(kStartSeconds);
    // With no interval to wait for between ads, the level is what decides whether this one may
    // show.
    ZbMediation::SetConfigInterstitialInterval(0);
    ZbMediation::SetConfigLevelShowInterstitial(3);
    Press("SetLevel");
    Press("ShowInter");
    EXPECT_EQ(NotificationDialog::Instance()->txt->GetText(), "Interstitial Fail: level");

    // Level 3 meets a minimum of 3, so the bound itself is allowed.
    SampleSceneManager::SetCurrentLevel(3);
    Press("ShowInter");
    RunSeconds(1);
    // The loading dialog stays up behind the ad, and closing the ad must take both away.
    EXPECT_TRUE(IsShown("Ad") && ADsLoadingDialog::Instance()->dialog->IsActive());
    Press("close");
    EXPECT_FALSE(IsShown("Ad") || ADsLoadingDialog::Instance()->dialog->IsActive());
}

TEST_F(SampleTest, ThePlaceholderFollowsTheBanner) {
    RunFrames(1);
    EXPECT_FALSE(IsShown("rectBannerView"));
    RunSeconds(kStartSeconds);
    // The steps build on each other: the banner is hidden, shown again, destroyed, and then loaded
    // anew, which must bring it back without a separate show.
    for (const auto& [button, isShown] : {std::pair("HideBanner", false), std::pair("ShowBanner", true),
                                          std::pair("DestroyBanner", false), std::pair("LoadBanner", true)}) {
        Press(button);
        RunSeconds(1.5f);
        // Asserts rather than expects, since the steps after a wrong state would fail for that
        // reason alone.
        ASSERT_EQ(IsShown("Banner"), isShown) << button;
        ASSERT_EQ(IsShown("rectBannerView"), isShown) << button;
    }
    // The last step left the placeholder shown, so it can be found here.
    EXPECT_EQ(RectTransform::Of(*SceneObject::FindByName("rectBannerView")).Size().y,
              ZbMediation::GetBannerHeightInPixel());
}

TEST_F(SampleTest, ASecondDialogDestroysItself) {
    const NotificationDialog* first = NotificationDialog::Instance();
    // A handle, not a reference: the dialog is destroyed within the next frame, and the handle
    // then tests false where a reference would dangle.
    const Handle<NotificationDialog> second = &Spawn<NotificationDialog>();
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(NotificationDialog::Instance(), first);
    EXPECT_EQ(Testing::TestLog().Count("Duplicate Singleton: Destroy Test"), 1);
}

TEST_F(SampleTest, TheLoggerListensWhileItLives) {
    Logger& logger = Find<Logger>();
    // Taken while the logger still exists. The label outlives it and is read after the removal.
    const Text& label = *logger.txt;
    Press("GetRemoteConfig");
    ZorbeLog::LogWarning("heard");
    logger.RemoveFromObject();
    // Lets the removal finish, so that the next message comes when the logger is gone.
    RunFrames(1);
    ZorbeLog::Log("unheard");
    // Buttons log their calls in debug builds only, and tests are built without it.
    EXPECT_THAT(label.GetText(), testing::EndsWith("\n01/01/1970 00:00:00: heard"));
    EXPECT_THAT(label.GetText(), testing::Not(HasSubstr("GetRemoteConfig")));
}

TEST_F(SampleTest, TheSafeAreaSimulatesCutOuts) {
    SafeArea& safeArea = Find<SafeArea>();
    // A copy, so it keeps the size from before the cut-out.
    const Vec2 whole = safeArea.Panel->Size();
    safeArea.simulatedDevice = SafeArea::SimulatedDevice::WideNotch;
    // The panel is fitted to the new device during a frame, not when the field is set.
    RunFrames(1);
    EXPECT_EQ(safeArea.Object().Name(), "*SafeArea*");
    EXPECT_LT(safeArea.Panel->Size().y, whole.y - 100);
}

}  // namespace
}  // namespace Zorbe::Sample
