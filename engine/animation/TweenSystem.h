#pragma once

#include <deque>
#include <vector>

#include "engine/animation/TweenState.h"

namespace Engine {

/// Keeps the launch's tweens and advances them each frame, oldest first. Their memory is reused.
class TweenSystem {
public:
    static TweenSystem& Current();
    TweenSystem();

    /// A tween that is still blank. It moves for the first time in the next tween phase that begins.
    Tween Make(TweenOwner owner);
    /// Null once the tween has ended.
    TweenState* Find(Tween tween);

    template <class Matches>
    void KillWhere(Matches matches) {
        for (const std::uint32_t slot : _used) {
            if (matches(_slots[slot].state)) _slots[slot].state.Kill();
        }
    }
    bool IsPlaying(std::string_view id) const;

private:
    struct Slot {
        TweenState state;
        std::uint32_t generation = 1;
    };

    void Update();
    void ReleaseEnded();

    /// A deque, so that a callback may make tweens while one is being advanced.
    std::deque<Slot> _slots;
    std::vector<std::uint32_t> _used;
    std::vector<std::uint32_t> _free;
};

}  // namespace Engine
