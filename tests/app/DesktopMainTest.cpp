/*
 * Checks how the program refuses to start. One test passes command lines to DesktopMain and
 * expects a failing status with one line on stderr; the other calls Launch directly and expects an
 * AssetError.
 */
#include <gmock/gmock.h>

#include "app/DesktopMain.h"
#include "engine/base/Assets.h"
#include "engine/base/FolderLock.h"
#include "engine/base/TemporaryFolder.h"

namespace Launcher {
namespace {

using testing::HasSubstr;

class DesktopMainTest : public testing::Test {
protected:
    static void ExpectRefusal(std::vector<std::string> arguments, const std::string& reason) {
        std::string name = "crownmarch";
        // The program's name comes first, as in argv. The pointers lead into `name` and
        // `arguments`, so both must stay unchanged until DesktopMain returns.
        std::vector<char*> commandLine{name.data()};
        for (std::string& argument : arguments) commandLine.push_back(argument.data());

        testing::internal::CaptureStderr();
        const int status = DesktopMain(Program::Game, commandLine);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(status, 0) << reason;
        EXPECT_THAT(message, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }

    Engine::TemporaryFolder _folder;
};

TEST_F(DesktopMainTest, WhatStopsTheStartIsOneLineAndAFailingStatus) {
    // With no display to be found, a start that gets past its options still ends in a refusal
    // instead of a running game.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    ExpectRefusal({"--fast"}, "unknown option '--fast'");
    ExpectRefusal({"--data-dir"}, "needs a folder");
    ExpectRefusal({"--data-dir", _folder.Path()}, "no display");

    // The arguments are those of the call before, so the new reason shows that the lock is checked
    // ahead of the display.
    const Engine::FolderLock otherCopy(_folder.Path());
    ExpectRefusal({"--data-dir", _folder.Path()}, "already running");
}

TEST_F(DesktopMainTest, MissingAssetsStopTheLaunchBeforeItsFirstFrame) {
    namespace fs = std::filesystem;
    const fs::path assets = _folder.Path() / "assets";
    EXPECT_THROW(Launch(Program::Game, {.dataFolder = _folder.Path(), .assetRoot = assets}), Engine::AssetError);

    // A sound that only a unit's template asks for, long after the launch.
    fs::copy(Engine::Assets::DefaultRoot(), assets, fs::copy_options::recursive);
    fs::remove(assets / "sounds/revive.wav");
    try {
        Launch(Program::Game, {.dataFolder = _folder.Path(), .assetRoot = assets});
        ADD_FAILURE() << "the launch went on";
    } catch (const Engine::AssetError& error) {
        // The error must name the full path of the one file that was removed.
        EXPECT_EQ(error.what(), (assets / "sounds/revive.wav").string() + ": the file is missing");
    }
    EXPECT_FALSE(Engine::Application::Exists());
}

}  // namespace
}  // namespace Launcher
