#include "tools/playtest/Monkey.h"

namespace Playtest {
namespace {

Vec2 AnyPoint(Session& session) {
    const Vec2 size = session.GetApp().GetScreen().Size();
    return {session.GetRandom().Range(0.0f, size.x), session.GetRandom().Range(0.0f, size.y)};
}

/// Covered and greyed ones too: a tap that should do nothing is worth trying.
Vec2 AnyControl(Session& session) {
    std::vector<Sight> controls = session.ListUi();
    std::erase_if(controls, [](const Sight& sight) { return !sight.interactable || !sight.isOnScreen; });
    if (controls.empty()) return AnyPoint(session);
    return controls[session.GetRandom().Range(0, static_cast<int>(controls.size()))].rect.Centre();
}

/// Two taps that end in one frame, as after a hitch or with two fingers.
void TapTwiceAtOnce(Session& session) {
    using enum InputEvent::Kind;
    const Vec2 first = FlipY(AnyControl(session));
    const Vec2 second = session.GetRandom().Range(0, 3) == 0 ? first : FlipY(AnyControl(session));
    std::array<InputEvent, 4> events{{{.kind = TouchBegan, .position = first},
                                      {.kind = TouchEnded, .position = first},
                                      {.kind = TouchBegan, .position = second, .finger = 1},
                                      {.kind = TouchEnded, .position = second, .finger = 1}}};
    if (session.GetRandom().Range(0, 2) == 0) std::swap(events[1], events[2]);
    for (const InputEvent& event : events) session.GetApp().GetInput().Push(event);
    session.RunFrames(1);
}

void MakeMove(Session& session) {
    Random& random = session.GetRandom();
    const int roll = random.Range(0, 100);
    if (roll < 10) {
        TapTwiceAtOnce(session);
    } else if (roll < 60) {
        session.TapAt(AnyControl(session));
    } else if (roll < 80) {
        session.TapAt(AnyPoint(session));
    } else if (roll < 94) {
        const Vec2 from = AnyPoint(session);
        session.Drag(from, AnyPoint(session));
    } else if (roll < 98) {
        const Vec2 point = AnyControl(session);
        session.HoldAt(point, random.Range(0.1f, 1.0f));
    } else {
        session.Pause();
        session.Wait(random.Range(0.0f, 1.0f));
        session.Resume();
    }
}

/// Often none, to get in before an animation has ended, and now and then long enough for a stage to be decided.
float AnyRest(Random& random) {
    const int roll = random.Range(0, 200);
    if (roll < 80) return 0;
    return random.Range(0.0f, roll < 199 ? 0.4f : 15.0f);
}

}  // namespace

void RunMonkey(Session& session, double seconds) {
    const double end = session.Elapsed() + seconds;
    session.Resume();
    while (session.Elapsed() < end) {
        MakeMove(session);
        session.Wait(std::min<double>(AnyRest(session.GetRandom()), end - session.Elapsed()));
    }
}

}  // namespace Playtest
