/*
 * Builds a test ad and reports what happens to it through signals. Show builds the view first and
 * then, for a rewarded ad, starts the countdown, which uses the button, ring and text that Build
 * has stored. The close button stays hidden until the countdown ends, so onWatched comes before
 * onClose. Other formats can be closed at once and do not raise onWatched.
 */
#include "services/local/views/FullScreenAd.h"

#include "engine/scene/Time.h"
#include "engine/ui/SafeAreaFitter.h"
#include "services/local/views/ViewKit.h"

namespace Services::Local {
namespace {

constexpr float kRewardedSeconds = 3;
/// Frame times do not add up exactly.
constexpr float kTolerance = 0.001f;

const char* NameOf(AdFormat format) {
    if (format == AdFormat::Rewarded) return "Rewarded video";
    return format == AdFormat::AppOpen ? "App-open ad" : "Interstitial";
}

// The close button and the countdown share this corner, as only one of them is visible at a time.
RectTransform& AddCorner(RectTransform& parent, const char* name) {
    return parent.AddChild(name).Place(Anchor::kTopRight, {-100, -104}, {120, 128});
}

}  // namespace

FullScreenAd& FullScreenAd::Show(AdFormat format) {
    const auto build = [format](RectTransform& canvas) { canvas.Add<FullScreenAd>().Build(canvas, format); };
    FullScreenAd& ad = *ShowView("Ad", Depth::Ad, build).Get<FullScreenAd>();
    if (format == AdFormat::Rewarded) ad.StartRoutine(ad.CountDown());
    return ad;
}

void FullScreenAd::Build(RectTransform& canvas, AdFormat format) {
    canvas.AddChild("Backdrop").Add<Image>(kPanel);
    canvas.AddChild("Pattern").Add<Image>("ui/pattern").mode = Image::Mode::Tiled;
    RectTransform& safeArea = canvas.AddChild("SafeArea");
    safeArea.Add<SafeAreaFitter>();

    RectTransform& page = safeArea.AddChild("Page").Place(Anchor::kCentre, {0, 0}, {1000, 1460});
    AddHeading(AddLine(page, "Title", 70, 140), "TEST AD", 110).SetColor(kGold.face);
    AddPlainText(AddLine(page, "Format", 180, 70), NameOf(format), 48, kSoftText);
    page.AddChild("Picture").Place(Anchor::kTop, {0, -670}, {820, 820}).Add<Image>("ui/test_ad");
    Text& notice = AddPlainText(AddLine(page, "Notice", 1170, 70), "On a phone, a real ad goes here.", 40, kSoftText);
    RectTransform& click = page.AddChild("click").Place(Anchor::kBottom, {0, 110}, {560, 150});
    // The ad stays open after a click, so each further click raises onClick again.
    AddButton(click, "LEARN MORE", kGreen).onClick.Add([this, &notice] {
        notice.SetText("Click counted. There is nothing to open.");
        onClick();
    });

    RectTransform& close = AddCorner(safeArea, "close");
    _closeButton = &close.Object();
    AddCloseButton(close).onClick.Add([this] {
        // Dismissed before the signal is raised, so a listener that reacts to it finds the ad
        // already on its way out.
        Dismiss(Object());
        onClose();
    });
    if (format == AdFormat::Rewarded) BuildCountdown(AddCorner(safeArea, "Countdown").SetHeight(120));
}

void FullScreenAd::BuildCountdown(RectTransform& corner) {
    _closeButton->SetActive(false);
    corner.Add<Image>("ui/circle", kInk);
    _countdownRing = &corner.AddChild("Ring").Add<Image>("ui/ring", kGold.face);
    _countdownRing->fill = Image::Fill::Clockwise;
    _countdownText = &AddHeading(corner.AddChild("Seconds"), {}, 56);
}

Routine FullScreenAd::CountDown() {
    // Starting at 2.999 makes the first text 3, as the whole part 2 plus 1, where a start at
    // exactly 3 would show 4. It also ends the loop on time when the frame times add up to
    // slightly less than 3.
    for (float left = kRewardedSeconds - kTolerance; left > 0; left -= Time::RealDelta()) {
        _countdownRing->SetFillAmount(left / kRewardedSeconds);
        _countdownText->SetText(std::to_string(static_cast<int>(left) + 1));
        co_await NextFrame();
    }
    // The ring's parent is the whole corner, so the disc and the number disappear with it.
    _countdownRing->Object().Parent()->SetActive(false);
    _closeButton->SetActive(true);
    onWatched();
}

}  // namespace Services::Local
