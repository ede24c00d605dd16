#pragma once

#include <memory>
#include <string>

#include "services/Namespace.h"

namespace Services {

enum class ReviewError { None, RequestFailed, LaunchFailed };

/// The store's leave to show its review dialog once.
struct ReviewInfo {
    std::string ticket;
};

/// A step that is under way. A routine waits for it with `while (!step->isDone) co_await NextFrame();`.
struct ReviewStep {
    bool isDone = false;
    ReviewError error = ReviewError::None;
    /// What a successful request gives.
    ReviewInfo result;
};

/// Asks the player for a review without leaving the game.
class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual std::shared_ptr<const ReviewStep> RequestReviewFlow() = 0;
    /// Done when the dialog has closed.
    virtual std::shared_ptr<const ReviewStep> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace Services
