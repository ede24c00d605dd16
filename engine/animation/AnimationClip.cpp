/*
 * Assembles a clip from tracks, switches and events through calls that can be chained. The pose
 * channels go through `AddTrack`, which rejects empty curves and narrows `_traceInterval` from the
 * whole length to what the fastest motion needs. Events are kept sorted as they are added.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {
namespace {

/// A curve's steepest point is at most three times its mean slope, so one interval never turns as far as 180 degrees.
constexpr float kDegreesPerTrace = 45;
constexpr float kMostTracesPerClip = 256;

}  // namespace

AnimationClip::AnimationClip(float length) : _length(length), _traceInterval(length) {
    // Written as a negation so that NaN is rejected as well.
    if (!(length > 0)) throw std::invalid_argument("A clip must be longer than 0 seconds");
}

AnimationClip& AnimationClip::X(std::string target, Curve offset) {
    return AddTrack({std::move(target), Channel::X, std::move(offset)});
}

AnimationClip& AnimationClip::Y(std::string target, Curve offset) {
    return AddTrack({std::move(target), Channel::Y, std::move(offset)});
}

AnimationClip& AnimationClip::Rotation(std::string target, Curve degrees) {
    return AddTrack({std::move(target), Channel::Rotation, std::move(degrees)});
}

AnimationClip& AnimationClip::Scale(std::string target, Curve factor) {
    return AddTrack({std::move(target), Channel::Scale, std::move(factor)});
}

AnimationClip& AnimationClip::ScaleX(std::string target, Curve factor) {
    return AddTrack({std::move(target), Channel::ScaleX, std::move(factor)});
}

AnimationClip& AnimationClip::ScaleY(std::string target, Curve factor) {
    return AddTrack({std::move(target), Channel::ScaleY, std::move(factor)});
}

AnimationClip& AnimationClip::Active(std::string target, float from, float until) {
    _switches.push_back({std::move(target), from, until});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name) {
    time = std::clamp(time, 0.0f, _length);
    // `upper_bound` inserts behind events of equal time, which keeps them in the order of adding.
    _events.insert(std::ranges::upper_bound(_events, time, {}, &TimedEvent::time), {time, std::move(name)});
    return *this;
}

AnimationClip& AnimationClip::AddTrack(Track track) {
    if (track.curve.IsEmpty()) throw std::invalid_argument("The track of \"" + track.target + "\" has no keys");
    const auto keys = track.curve.Keys();
    for (std::size_t i = 1; i < keys.size() && track.channel != Channel::Custom; ++i) {
        const float span = keys[i].time - keys[i - 1].time;
        const float change = std::abs(keys[i].value - keys[i - 1].value);
        // A jump between two keys at one time has no span to divide, and a held value has no
        // motion to trace.
        if (span == 0 || change == 0) continue;
        // A turn of 270 degrees in 0.6 s gives 6 pieces of 0.1 s; at three times the mean slope
        // one piece covers 135 degrees. A turn of 70 degrees gets the minimum of 3.
        const float pieces = track.channel == Channel::Rotation ? std::max(3.0f, change / kDegreesPerTrace) : 3;
        // The floor wins over short key spans: in a clip of 0.5 s the interval stays at about
        // 0.002 s or more.
        _traceInterval = std::min(_traceInterval, std::max(span / pieces, _length / kMostTracesPerClip));
    }
    _tracks.push_back(std::move(track));
    return *this;
}

}  // namespace Engine
