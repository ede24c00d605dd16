#include <thread>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "game/core/Core.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/GameTest.h"

namespace Game {
namespace {

using Testing::ChildProcess;
using Clock = std::chrono::steady_clock;

/// The progress here is the number of gems, which goes up by one with each save.
class InterruptedSaveTest : public Testing::GameTest {
protected:
    InterruptedSaveTest() { GiveSave(R"({"isUpgradeScreenUnlocked": true, "currencyData": {"_diamond": 1}})"); }

    void LaunchIntoMenu() {
        Launch();
        Player().WaitFor([] { return DataController::Instance() != nullptr; });
    }

    static int Progress() { return static_cast<int>(BehaviourBase::PlayerData().currencyData.Diamond().ToDouble()); }

    /// Saves as a phone has it done: by going to the background.
    void SaveMoreProgress() {
        BehaviourBase::PlayerData().currencyData.AddDiamond(1, false);
        Player().Pause();
        Player().Resume();
    }

    /// For a child process: prints the progress that it loaded, and then each that it has saved.
    void SaveUntilKilled() {
        LaunchIntoMenu();
        while (Player().Errors().empty()) {
            dprintf(STDOUT_FILENO, "%d\n", Progress());
            SaveMoreProgress();
        }
        fmt::print(stderr, "{}\n", Player().Errors().front());
    }

    static void LimitFileSize(rlim_t bytes) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    int CountFiles(std::string_view namePart) const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(_dataFolder.Path())) {
            count += entry.path().filename().string().find(namePart) != std::string::npos;
        }
        return count;
    }
};

TEST_F(InterruptedSaveTest, AKillAtAnyMomentLeavesTheOldProgressOrTheNew) {
    constexpr int kKills = 200;
    Random random(1);
    int saved = 1;
    int insideAWrite = 0;
    int foundNew = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        ChildProcess game([this] { SaveUntilKilled(); });
        const int loaded = std::stoi(game.ReadLine().value_or("0"));
        ASSERT_THAT(loaded, testing::AnyOf(saved, saved + 1)) << "after kill " << kill;
        foundNew += loaded > saved;

        // The first save shows how long one takes here, so that the kills spread over the next two on any disk.
        const auto start = Clock::now();
        saved = std::stoi(game.ReadLine().value_or("0"));
        std::this_thread::sleep_for((Clock::now() - start) * random.Range(0.0f, 2.0f));
        game.Send(SIGKILL);
        ASSERT_EQ(game.Wait(), -SIGKILL);
        while (const auto line = game.ReadLine()) saved = std::stoi(*line);
        insideAWrite += CountFiles(".new") > 0;
    }
    fmt::print("{} kills: {} left a half-made file, {} were followed by the new progress\n", kKills, insideAWrite,
               foundNew);
    EXPECT_GT(insideAWrite, 0);

    LaunchIntoMenu();
    EXPECT_THAT(Progress(), testing::AnyOf(saved, saved + 1));
    EXPECT_EQ(CountFiles(".unreadable"), 0);
    EXPECT_EQ(CountFiles(".new"), 0) << "a launch clears away what the kills left";
}

TEST_F(InterruptedSaveTest, AWriteThatFailsHalfWayLeavesTheOldSave) {
    LaunchIntoMenu();
    _session.reset();
    // The process either hears of the failure and quits in order, or dies of it.
    for (const bool survives : {true, false}) {
        const std::string before = ReadFile("prefs.json");
        ChildProcess game([&] {
            LaunchIntoMenu();
            // The journal would be the first to meet the limit.
            std::filesystem::remove(_dataFolder.Path() / "analytics.jsonl");
            std::signal(SIGXFSZ, survives ? SIG_IGN : SIG_DFL);
            LimitFileSize(before.size() / 2);
            SaveMoreProgress();
            Player().Quit();
            for (const std::string& error : Player().Errors()) dprintf(STDOUT_FILENO, "%s\n", error.c_str());
        });
        EXPECT_EQ(game.Wait(), survives ? 0 : -SIGXFSZ);
        if (survives) {
            EXPECT_THAT(game.ReadLine().value_or(""), testing::HasSubstr("Cannot write"));
        }
        EXPECT_EQ(CountFiles(".new"), survives ? 0 : 1);
        EXPECT_EQ(ReadFile("prefs.json"), before);

        LaunchIntoMenu();
        EXPECT_EQ(Progress(), 1);
        _session.reset();
    }
}

}  // namespace
}  // namespace Game
