/*
 * Checks the local services apart from ads and the store: the settings file, the size limit of a
 * journal, the review flow and the toast. The settings are read at launch, so those tests write
 * the file first and then restart.
 */
#include "tests/support/LocalServicesTest.h"

#include "engine/ui/PointerRouter.h"
#include "services/DeviceService.h"
#include "services/ReviewService.h"
#include "services/local/Journal.h"

namespace Testing {
namespace {

using namespace Services;

TEST_F(LocalServicesTest, TheSettingsFileSetsWhatItNames) {
    // What the file does not name keeps its default, such as adFill. Remote values of any JSON
    // type arrive as text: 15 becomes "15" and true becomes "true".
    Files::Replace(FileOf("services.json"), R"({"offline": true, "remoteConfig": {"a": 15, "b": "x", "c": true}})");
    Restart();
    EXPECT_FALSE(Service<DeviceService>().IsNetworkReachable());
    EXPECT_TRUE(Switches().adFill);
    EXPECT_EQ(Switches().remoteConfig, (RemoteConfigService::Values{{"a", "15"}, {"b", "x"}, {"c", "true"}}));
}

TEST_F(LocalServicesTest, AMalformedSettingsFileIsReportedAndGivesTheDefaults) {
    int reports = 0;
    // The four texts are cut off, of a wrong type, with an unknown name, and not an object. A
    // valid offline entry beside a bad one is dropped as well, and each restart adds exactly one
    // report.
    for (const char* text :
         {R"({"offline": true,)", R"({"offline": true, "adFill": 3})", R"({"offline": true, "adFil": false})", "[]"}) {
        Files::Replace(FileOf("services.json"), text);
        Restart();
        EXPECT_FALSE(Switches().offline) << text;
        EXPECT_EQ(TestLog().Count("services.json"), ++reports) << text;
    }
}

TEST_F(LocalServicesTest, AJournalKeepsItsNewestLinesWithinItsSizeAcrossLaunches) {
    for (int line = 1000; line < 1200; ++line) {
        // A new Journal for each line stands for a new launch, so the limit has to hold from the
        // file alone. A line such as 1199 takes 5 bytes with its line break, so 100 bytes hold at
        // most 20 lines.
        Local::Journal(FileOf("log.jsonl"), 100).Write(line);
        ASSERT_LE(ReadFile("log.jsonl").size(), 100u);
    }
    // How many old lines remain is left open, but they must be whole, and the newest two must come
    // last.
    EXPECT_THAT(ReadFile("log.jsonl"), testing::MatchesRegex("(11[0-9][0-9]\n)+1198\n1199\n"));
}

TEST_F(LocalServicesTest, TheReviewEndsWhenItsDialogClosesOrFails) {
    ReviewService& review = Service<ReviewService>();
    const auto request = review.RequestReviewFlow();
    EXPECT_FALSE(request->isDone);
    RunSeconds(1);
    // The launch needs the result of the finished request, and stays open until the dialog is
    // closed.
    const auto launch = review.LaunchReviewFlow(request->result);
    RunSeconds(1);
    EXPECT_FALSE(launch->isDone);
    Tap("close");
    EXPECT_TRUE(launch->isDone);
    EXPECT_EQ(launch->error, ReviewError::None);

    Switches().reviewFails = true;
    const auto refused = review.RequestReviewFlow();
    RunSeconds(3);
    EXPECT_EQ(refused->error, ReviewError::RequestFailed);
}

TEST_F(LocalServicesTest, AToastReplacesTheLastLetsTouchesThroughAndGoes) {
    Service<DeviceService>().ShowToast("first");
    // The handle turns false once its object is destroyed, which shows that the second toast
    // removed the first.
    const Handle<SceneObject> first = SceneObject::FindByName("Toast");
    Service<DeviceService>().ShowToast("second");
    RunSeconds(1.5f);
    EXPECT_FALSE(first);
    const Rect bubble = RectTransform::Of(*SceneObject::FindByName("Toast")).WorldRect();
    // The middle of the bubble is converted to screen coordinates, where no element may catch a
    // touch.
    EXPECT_FALSE(PointerRouter::Current().Covers(PlayArea::Current().ToScreen((bubble.min + bubble.max) / 2.0f)));
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Toast"));
}

}  // namespace
}  // namespace Testing
