#pragma once

#include <sstream>

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "tests/support/LogRecorder.h"
#include "tools/playtest/GameState.h"
#include "tools/playtest/Interpreter.h"

namespace Testing {

/// A fixture that plays the whole game, in a fresh data folder. Prepare the folder, then `Start`:
///
///     GiveSave(R"({"isIngameTutorialShowed": true, "rating": 5})");
///     Start();
///     ASSERT_TRUE(Play("tap _settingBtn \n until SettingPopup 1"));
class GameTest : public testing::Test {
protected:
    /// Enough for the loading screen to have gone.
    static constexpr float kLoadingSeconds = 6;

    GameTest() {
        _options.dataFolder = _dataFolder.Path();
        _options.date = std::chrono::year(2025) / 3 / 10;
    }

    /// The save that the next launch finds, as JSON. Whatever it leaves out is as for a new player.
    void GiveSave(std::string_view save) {
        GiveFile("prefs.json", Engine::JsonValue::Object({{"PLAYER_DATA", save}}).Text());
    }
    /// How the local services of the next launch behave.
    void GiveServices(std::string_view json) { GiveFile("services.json", json); }
    void GiveFile(std::string_view name, std::string_view contents) {
        Engine::Files::Replace(_dataFolder.Path() / name, contents);
    }
    /// A file of the data folder; empty when it is missing.
    std::string ReadFile(std::string_view name) const {
        return Engine::Files::Read(_dataFolder.Path() / name).value_or("");
    }

    /// Launches with `_options` and runs no frame. A launch that is running quits first.
    void Launch() {
        _session.reset();
        _session.emplace(_options);
    }
    /// Launches, and waits out the loading screen.
    void Start() {
        Launch();
        _session->Wait(kLoadingSeconds);
    }
    /// Quits, and starts again on the same folder that many days later.
    void Relaunch(int daysLater = 0) {
        _options.date = std::chrono::sys_days(*_options.date) + std::chrono::days(daysLater);
        Start();
    }
    /// Ends the launch and leaves the folder as it was just before, as if the process had been killed.
    void Crash() {
        namespace fs = std::filesystem;
        const Engine::TemporaryFolder before;
        fs::copy(_dataFolder.Path(), before.Path(), fs::copy_options::recursive);
        _session.reset();
        fs::remove_all(_dataFolder.Path());
        fs::copy(before.Path(), _dataFolder.Path(), fs::copy_options::recursive);
    }

    /// Runs playtest commands, one a line, up to the first that fails or logs an error.
    [[nodiscard]] testing::AssertionResult Play(std::string_view script) {
        std::istringstream input{std::string(script)};
        std::ostringstream answers;
        Playtest::Interpreter interpreter(Player());
        const auto stop = interpreter.RunScript(input, answers);
        if (interpreter.WantsCrash()) Crash();
        if (!stop) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "line " << stop->line << ": " << stop->reason;
    }

    /// The running launch, to wait, tap and look.
    Playtest::Session& Player() { return _session.value(); }
    /// What the `state` command answers.
    Engine::JsonValue State() { return Playtest::DescribeState(Player()); }
    /// The text of a visible label, as it was set. Throws when there is none.
    std::string TextOf(const Playtest::Target& target) {
        const auto sight = Player().Find(target);
        if (!sight || !sight->text) throw Playtest::Failure(target.ToString() + " is not a visible label");
        return *sight->text;
    }

    Engine::TemporaryFolder _dataFolder;
    Playtest::Options _options;
    std::optional<Playtest::Session> _session;
};

}  // namespace Testing
