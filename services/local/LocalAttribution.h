#pragma once

#include "services/AttributionService.h"
#include "services/local/Journal.h"

namespace Services::Local {

/// Writes purchases and ad revenue to a journal, without waiting for the start's delay. The application's tokens stay
/// out of it.
class LocalAttribution final : public AttributionService {
public:
    explicit LocalAttribution(std::filesystem::path journal) : _journal(std::move(journal)) {}

    void Start(AttributionConfig config) override { _onEventSuccess = std::move(config.onEventSuccess); }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    Journal _journal;
    std::function<void(const AttributionEvent&)> _onEventSuccess;
};

}  // namespace Services::Local
