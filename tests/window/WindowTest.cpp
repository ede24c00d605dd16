#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Assets.h"
#include "tests/support/GameTest.h"
#include "tests/window/VirtualDesktop.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// Runs the built programs in a real window, and follows them through their analytics journal.
class WindowTest : public GameTest {
protected:
    /// Only a failing test waits this long.
    static constexpr auto kPatience = 120s;

    /// Starts the program, and says whether its window came.
    bool Open(const std::string& program, const std::string& title) {
        const auto file = Assets::DefaultRoot().parent_path() / "bin" / program;
        _program.emplace(std::vector<std::string>{file, "--data-dir", _dataFolder.Path()});
        return Eventually([&] { return !(_window = _desktop.FindWindow(title)).empty(); });
    }

    /// False when the program ends or patience runs out first.
    bool Eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!_program->HasEnded() && std::chrono::steady_clock::now() < deadline) {
            if (condition()) return true;
            std::this_thread::sleep_for(100ms);
        }
        return condition();
    }

    bool HasJournaled(std::string_view text) const {
        return ReadFile("analytics.jsonl").find(text) != std::string::npos;
    }

    /// Clicks the points in turn until the text is in the journal, since a control may be off or on its way.
    bool ClickUntil(const std::vector<Vec2>& points, std::string_view text) {
        return Eventually([&] {
            if (HasJournaled(text)) return true;
            for (const Vec2 point : points) _desktop.Click(_window, point);
            return false;
        });
    }

    /// Where a new player has the controls in a window of that size, as a launch without a window shows.
    static std::vector<Vec2> PlacesOf(std::initializer_list<Playtest::Target> targets, glm::ivec2 size) {
        Playtest::Session model({.screen = {.width = size.x, .height = size.y}});
        model.Wait(kLoadingSeconds);
        std::vector<Vec2> places;
        for (const auto& target : targets) places.push_back(model.Find(target).value().rect.Centre());
        return places;
    }

    void ExpectOrderlyEnd() {
        ASSERT_TRUE(Eventually([&] { return _program->HasEnded(); }));
        EXPECT_EQ(_program->Wait(), 0);
    }

    VirtualDesktop _desktop;
    std::optional<ChildProcess> _program;
    std::string _window;
};

TEST_F(WindowTest, APlayerBuysAUnitResizesAndClosesAndTheSaveIsThere) {
    ASSERT_TRUE(Open("crownmarch", "Crownmarch"));
    const Vec2 tall = _desktop.SizeOf(_window);
    const auto buyAndPause = PlacesOf({"A1_Spear/btnSpawnUnit", "btnPause"}, tall);
    // The tutorial starts once a unit can be paid for.
    ASSERT_TRUE(Eventually([&] { return HasJournaled("tutorial_track") && HasJournaled(R"("action_name":"_end")"); }));
    // A purchase is not journaled. The pause after it is, and the purchase shows in the save as the tutorial's end.
    ASSERT_TRUE(ClickUntil(buyAndPause, R"("button_name":"pause")"));

    const Vec2 wide{760, 500};
    const auto banner = PlacesOf({"Banner"}, wide);
    ASSERT_GT(banner[0].x, tall.x);
    _desktop.Resize(_window, wide);
    ASSERT_TRUE(ClickUntil(banner, R"("ad_format":"_banner","action_name":"_click")"));

    _desktop.Close(_window);
    ExpectOrderlyEnd();
    Start();
    EXPECT_EQ(State().At("player").At("session").AsInt(), 2);
    EXPECT_TRUE(State().At("player").At("isIngameTutorialShowed").AsBool());
}

TEST_F(WindowTest, TheSdkSampleRunsUntilItIsToldToEnd) {
    ASSERT_TRUE(Open("sdk-sample", "SDK sample"));
    ASSERT_TRUE(Eventually([&] { return HasJournaled(R"("action_name":"_load")"); }));
    _program->Send(SIGTERM);
    ExpectOrderlyEnd();
}

}  // namespace
}  // namespace Testing
