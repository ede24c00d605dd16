/*
 * Advances the running players in the Animators phase. `Advance` cuts a frame into stops at
 * events, switch times, trace steps and the clip's end, and at each shows the pose and raises what
 * is due. `_current` is the clip to play, while `_shown` is the one whose changes are on the
 * objects. Hooks and callbacks may call `Play` or disable the player; both raise `_playCount`, by
 * which the methods under way notice that their clip is out of date and give up.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/BoundClip.h"
#include "engine/scene/Application.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/RunningList.h"

namespace Engine {
namespace {

/// Keeps an absurd speed from stalling the frame; the clip then falls behind instead.
constexpr int kMostStopsPerFrame = 2000;

}  // namespace

/// The launch's running players.
class ClipPlayers {
public:
    ClipPlayers() {
        App().On(Phase::Animators).Add([this] {
            running.ForEach([seconds = Time::Delta()](ClipPlayer& player) {
                Guarded(&player.Object(), [&] { player.Advance(seconds); });
            });
        });
    }

    RunningList<ClipPlayer> running;
};

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnEvent(std::string name, std::function<void()> callback) {
    if (callback) _listeners.push_back({std::move(name), std::move(callback)});
}

void ClipPlayer::Bind(const AnimationClip& clip) {
    _clips.push_back(std::make_unique<BoundClip>(clip, Object()));
}

// Resets the state alone. The old clip is put back and the new one shown by the next `Show`, even
// if both are the same clip.
void ClipPlayer::Play(std::size_t clip) {
    _current = clip;
    _time = 0;
    _nextEvent = 0;
    _hasEnded = false;
    ++_playCount;
}

void ClipPlayer::OnEnable() {
    LaunchState<ClipPlayers>().running.Add(*this, _place);
}

void ClipPlayer::OnDisable() {
    LaunchState<ClipPlayers>().running.Remove(_place);
    // Comes before the restoring, so that `_playCount` has already changed when control returns to
    // an `Advance` that is under way.
    Play(0);
    RestoreShown();
}

void ClipPlayer::Advance(float seconds) {
    for (int stops = 0; stops < kMostStopsPerFrame && !_hasEnded && _current < _clips.size(); ++stops) {
        BoundClip& clip = *_clips[_current];
        // Covers zero, negative and NaN rates, and keeps the division below valid. A new clip
        // still gets its first pose, but its events wait.
        if (!(_rate > 0)) {
            if (_shown != &clip) Show(clip);
            return;
        }

        const float stop = NextStop(clip);
        // At time 0.1 and rate 2, a stop at 0.5 needs 0.2 s. A frame of 0.05 s reaches 0.2 and
        // leaves -0.15, which ends the loop after the pose is shown. When the frame suffices, the
        // time is set to the stop itself, so rounding cannot miss an event.
        const float needed = (stop - _time) / _rate;
        _time = needed <= seconds ? stop : std::min(stop, _time + seconds * _rate);
        seconds -= needed;
        if (!Show(clip) || !RaiseDueEvents(clip.Clip())) return;
        if (_time >= clip.Clip().Length()) {
            // Set before the call, because `OnClipEnd` may call `Play`, which clears it; the loop
            // then spends the rest of the frame on the new clip.
            _hasEnded = true;
            OnClipEnd();
        }
        if (seconds < 0) return;
    }
}

float ClipPlayer::NextStop(const BoundClip& bound) const {
    const AnimationClip& clip = bound.Clip();
    float stop = _nextEvent < clip.Events().size() ? clip.Events()[_nextEvent].time : clip.Length();
    // A witness must also see where the motion begins.
    if (bound.IsWitnessed()) stop = std::min(stop, _shown == &bound ? _time + clip.TraceInterval() : _time);
    for (const auto& span : clip.Switches()) {
        // A span that starts right now is a stop only until the clip is shown. After that it would
        // be returned again and again, and time would stand still.
        if (span.from > _time || (span.from == _time && _shown != &bound)) stop = std::min(stop, span.from);
        if (span.until > _time) stop = std::min(stop, span.until);
    }
    return stop;
}

void ClipPlayer::RestoreShown() {
    // Cleared first, so that a hook which disables the player during the restoring finds nothing
    // left to restore.
    BoundClip* shown = std::exchange(_shown, nullptr);
    if (!shown) return;
    for (std::size_t i = 0; i < shown->SwitchedCount(); ++i) shown->RestoreSwitched(i);
    shown->RestorePose();
}

bool ClipPlayer::Show(BoundClip& clip) {
    const std::uint32_t play = _playCount;
    if (_shown != &clip) {
        RestoreShown();
        // A hook run by the restoring has chosen another play, so this clip must not be marked as
        // shown.
        if (play != _playCount) return false;
        _shown = &clip;
    }
    clip.ShowPose(_time);
    for (std::size_t i = 0; i < clip.SwitchedCount() && play == _playCount; ++i) clip.ShowSwitched(i, _time);
    return play == _playCount;
}

bool ClipPlayer::RaiseDueEvents(const AnimationClip& clip) {
    const std::uint32_t play = _playCount;
    while (_nextEvent < clip.Events().size() && clip.Events()[_nextEvent].time <= _time) {
        // The index moves on before the callbacks run, so an event is not raised twice in one
        // play, and a `Play` from a callback can set it back to 0 undisturbed.
        const std::string& name = clip.Events()[_nextEvent++].name;
        for (std::size_t i = 0, count = _listeners.size(); i < count && IsRunning(); ++i) {
            if (_listeners[i].name == name) Guarded(&Object(), _listeners[i].callback);
        }
        if (play != _playCount) return false;
    }
    return true;
}

}  // namespace Engine
