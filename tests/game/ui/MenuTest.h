#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ui/menu/MainMenuScreen.h"
#include "tests/game/ui/ScreensTest.h"
#include "tests/support/AnalyticsReader.h"

namespace Game {

/// Plays the game from the main menu.
class MenuTest : public ScreensTest {
protected:
    /// Long enough for a fade or a slide of the pages to end, and for flying icons to land.
    static constexpr float kSlideSeconds = 0.7f;
    static constexpr float kCollectSeconds = 2.5f;

    void OpenPage(std::string_view tab) {
        Player().Tap(fmt::format("NavBar/{}", tab));
        Player().Wait(kSlideSeconds);
    }

    /// Starts a run from the battle page, and gives it time to begin.
    void StartRun() {
        Player().Tap("_btnPlay");
        Player().Wait(1);
    }

    static CurrencyData& Purse() { return Saved().currencyData; }

    /// That parameter of each analytics event of this name so far.
    Testing::Lines Tracked(std::string_view event, const std::string& parameter) const {
        Testing::Lines values = Testing::AnalyticsReader(_dataFolder.Path()).Take({event});
        for (std::string& line : values) {
            line.erase(0, line.find(' ' + parameter + '=') + parameter.size() + 2);
            line = line.substr(0, line.find(' '));
        }
        return values;
    }
};

}  // namespace Game
