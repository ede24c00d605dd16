#pragma once

#include <gmock/gmock.h>

#include "game/core/Core.h"
#include "game/monetization/iap/IAPConfig.h"
#include "tests/support/AnalyticsReader.h"
#include "tests/support/GameTest.h"

namespace Testing {

using namespace Game;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

/// The whole game, for a player who is past the tutorials and the rating prompt and far enough for interstitials.
class MonetizationTest : public GameTest {
protected:
    MonetizationTest() { GiveVeteran(); }

    /// Replaces all preferences.
    void GiveVeteran(int highestLevel = 8) {
        GiveSave(fmt::format(R"({{"isUpgradeScreenUnlocked": true, "isCardScreenUnlocked": true,
            "isIngameTutorialShowed": true, "rating": 5, "levelProgressData": {{"levelRecordDict": {{"1": {}}}}}}})",
                             highestLevel));
    }

    static PlayerData& Saved() { return BehaviourBase::PlayerData(); }
    static double Diamonds() { return Saved().currencyData.Diamond().ToDouble(); }
    static double Crowns() { return Saved().currencyData.Crown().ToDouble(); }
    static const IAP::IAPConfig& Catalog() { return *BehaviourBase::Configs().IAPConfig; }
    static const IAPPackData& Pack(std::string_view id) { return *Catalog().GetPackData(id); }

    /// Waits for the ad that is on its way, sits through it and closes it.
    [[nodiscard]] testing::AssertionResult WatchAd() { return Play("until Ad 1 \n until Ad/close 4 \n tap Ad/close"); }
    /// The placements of the full-screen ads that were displayed since the analytics were last read.
    Lines TakeShownPlacements() {
        Lines placements;
        for (const std::string& event : _analytics.Take({"ad_track"})) {
            if (event.find("=_show ") == std::string::npos || event.find("=_banner") != std::string::npos) continue;
            const std::size_t start = event.find("placement=") + std::strlen("placement=");
            placements.push_back(event.substr(start, event.find(' ', start) - start));
        }
        return placements;
    }

    AnalyticsReader _analytics{_dataFolder.Path()};
};

}  // namespace Testing
