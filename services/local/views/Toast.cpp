/*
 * Builds a message bubble on its own canvas and takes it away again. Show lays out the view, adds
 * the Toast to it and starts FadeAway, which waits, lowers the alpha of the CanvasGroup made
 * during the build, and destroys the object.
 */
#include "services/local/views/Toast.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "services/local/views/ViewKit.h"

namespace Services::Local {
namespace {

constexpr float kSecondsShown = 2;
constexpr float kFadeSeconds = 0.25f;
constexpr float kMaxTextWidth = 860;
constexpr Vec2 kPadding{48, 28};

}  // namespace

Toast& Toast::Show(std::string_view message) {
    SceneObject& view = ShowView("ToastCanvas", Depth::Toast, [&](RectTransform& canvas) {
        canvas.Add<CanvasGroup>().SetBlocksTouches(false);
        RectTransform& bubble = canvas.AddChild("Toast");
        bubble.Add<Image>("ui/panel", kInk.WithAlpha(0.94f));
        bubble.AddChild("Edge").Add<Image>("ui/frame", kRow);
        RectTransform& line = bubble.AddChild("Message").Place(Anchor::kCentre, {0, 0}, {kMaxTextWidth, 400});
        // The text is measured in a box 400 high. The bubble then adds the padding on both sides:
        // 96 to the width and 56 to the height.
        const Vec2 textSize = AddPlainText(line, message, 40, kWhite).PreferredSize();
        line.SetHeight(textSize.y + kPadding.y);
        bubble.Place(Anchor::kBottom, {0, 420}, textSize + 2.0f * kPadding, Anchor::kBottom);
    });
    Toast& toast = view.Add<Toast>();
    toast.StartRoutine(toast.FadeAway());
    return toast;
}

Routine Toast::FadeAway() {
    co_await RealSeconds(kSecondsShown);
    CanvasGroup& group = *Object().Get<CanvasGroup>();
    while (group.Alpha() > 0) {
        // A frame of 0.05 seconds takes off 0.05 / 0.25 = 0.2.
        group.SetAlpha(group.Alpha() - Time::RealDelta() / kFadeSeconds);
        co_await NextFrame();
    }
    Object().Destroy();
}

}  // namespace Services::Local
