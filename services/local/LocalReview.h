#pragma once

#include "services/ReviewService.h"
#include "services/local/LocalSettings.h"

namespace Services::Local {

/// Shows a note where a phone would show the store's review dialog.
class LocalReview final : public ReviewService {
public:
    explicit LocalReview(const LocalSettings& settings) : _settings(settings) {}

    std::shared_ptr<const ReviewStep> RequestReviewFlow() override;
    std::shared_ptr<const ReviewStep> LaunchReviewFlow(const ReviewInfo& info) override;

private:
    const LocalSettings& _settings;
};

}  // namespace Services::Local
