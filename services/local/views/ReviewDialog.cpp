/*
 * Builds the review dialog and gives it two ways to close, the OK button and a timer. Both run the
 * same closure, which reports the closing once.
 */
#include "services/local/views/ReviewDialog.h"

#include "services/local/SystemLayer.h"
#include "services/local/views/ViewKit.h"

namespace Services::Local {
namespace {

constexpr float kSecondsShown = 3;

}  // namespace

void ShowReviewDialog(const std::function<void()>& onClose) {
    ShowView("ReviewDialog", Depth::Dialog, [&](RectTransform& canvas) {
        RectTransform& body = AddDialog(canvas, "TEST REVIEW", 600);
        // Five stars, 136 apart, at -272, -136, 0, 136 and 272, so the row is centred.
        for (int star = -2; star <= 2; ++star) {
            body.AddChild("Star").Place(Anchor::kTop, {star * 136, -170}, {128, 128}).Add<Image>("icons/rating_gold");
        }
        AddPlainText(AddLine(body, "Notice", 320, 120),
                     "On a phone the store asks for your review here. Nothing is sent.", 38, kRow);

        const auto close = [view = Handle<SceneObject>(&canvas.Object()), onClose] {
            // Whichever of the button and the timer comes second finds the view gone or inactive,
            // and must not call onClose again.
            if (!view || !view->IsActive()) return;
            Dismiss(*view);
            onClose();
        };
        AddButton(body.AddChild("close").Place(Anchor::kBottom, {0, 120}, {360, 130}), "OK", kGreen).onClick.Add(close);
        SystemLayer::Get().After(kSecondsShown, close);
    });
}

}  // namespace Services::Local
