#include <csignal>

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/host/InputTranslator.h"
#include "engine/host/WindowHost.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Kind = InputEvent::Kind;
using WindowHostTest = Testing::EngineTest;

void PushWindowEvent(Uint8 kind) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
    SDL_PushEvent(&event);
}

/// Minimises the window, restores it, and then asks the process to end.
struct Visitor : Component {
    explicit Visitor(std::vector<std::string>& notes) : heard(notes) {}

    void OnFirstFrame() override { PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }
    void OnApplicationPause(bool isPaused) override {
        heard.push_back(isPaused ? "paused" : "resumed");
        if (isPaused) return PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        std::raise(SIGTERM);
    }
    void OnApplicationQuit() override { heard.push_back("quit"); }

    std::vector<std::string>& heard;
};

TEST_F(WindowHostTest, MinimisingPausesAndASignalQuitsInOrder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_ResetHints();
    std::vector<std::string> heard;
    Spawn<Visitor>(heard);

    WindowHost host("Test");
    host.Run(App());
    EXPECT_THAT(heard, ElementsAre("paused", "resumed", "quit"));
    EXPECT_EQ(App().GetScreen().width * 16, App().GetScreen().height * 9);
}

TEST_F(WindowHostTest, MouseAndFingersBecomeTouchesInPixelsFromTheBottom) {
    Input input;
    InputTranslator translator(input);
    translator.SetWindowSize({100, 200}, {200, 400});
    translator.Translate({.motion = {.type = SDL_MOUSEMOTION, .x = 5, .y = 5}});
    translator.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    translator.Translate({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    translator.Translate({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 77, .x = 0.5f, .y = 0.25f}});
    translator.Translate({.tfinger = {.type = SDL_FINGERUP, .fingerId = 77, .x = 1, .y = 1}});
    translator.CancelTouches();
    translator.Translate({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT}});

    input.BeginFrame();
    std::vector<std::tuple<Kind, int, long, long>> touches;
    for (const InputEvent& event : input.Events()) {
        touches.emplace_back(event.kind, event.finger, std::lround(event.position.x), std::lround(event.position.y));
    }
    EXPECT_THAT(touches,
                ElementsAre(FieldsAre(Kind::TouchBegan, 0, 21, 359), FieldsAre(Kind::TouchBegan, 1, 100, 300),
                            FieldsAre(Kind::TouchEnded, 1, 200, 0), FieldsAre(Kind::TouchCancelled, 0, 21, 359)));
}

}  // namespace
}  // namespace Engine
