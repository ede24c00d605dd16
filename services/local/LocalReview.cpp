/*
 * Plays the two steps of a review, request and launch. Each returns a shared step at once, which a
 * later callback marks as done. The launch accepts only the ticket that a successful request gave.
 */
#include "services/local/LocalReview.h"

#include "services/local/SystemLayer.h"
#include "services/local/views/ReviewDialog.h"

namespace Services::Local {
namespace {

constexpr float kAnswerSeconds = 0.1f;
constexpr const char* kTicket = "local-review";

std::shared_ptr<const ReviewStep> AnswerLater(ReviewError error, ReviewInfo result = {}) {
    auto step = std::make_shared<ReviewStep>();
    // The callback owns the step too, so it can write the answer even if the caller has let go of
    // it.
    SystemLayer::Get().After(kAnswerSeconds, [step, error, result] { *step = {true, error, result}; });
    return step;
}

}  // namespace

std::shared_ptr<const ReviewStep> LocalReview::RequestReviewFlow() {
    if (_settings.reviewFails || _settings.offline) return AnswerLater(ReviewError::RequestFailed);
    return AnswerLater(ReviewError::None, {kTicket});
}

std::shared_ptr<const ReviewStep> LocalReview::LaunchReviewFlow(const ReviewInfo& info) {
    if (_settings.reviewFails || info.ticket != kTicket) return AnswerLater(ReviewError::LaunchFailed);
    auto step = std::make_shared<ReviewStep>();
    ShowReviewDialog([step] { step->isDone = true; });
    return step;
}

}  // namespace Services::Local
