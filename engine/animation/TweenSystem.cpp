/*
 * Hands out tweens as a slot number plus a generation, advances the used slots in each tween phase
 * and then recycles those that have ended. Between calls a slot's index is in either `_used` or
 * `_free`, and raising the generation on release makes older handles find nothing. Release waits
 * until the whole pass is over, so a state stays in place while its callbacks run.
 */
#include "engine/animation/TweenSystem.h"

#include "engine/scene/Application.h"

namespace Engine {
namespace {

/// A member is kept for as long as its sequence, which points to it.
bool HasEnded(const TweenState& tween) {
    // Climbs to the outermost sequence, so a member that has completed keeps its slot while the
    // sequence may still seek it.
    return tween.sequence ? HasEnded(*tween.sequence) : !tween.IsPlaying();
}

}  // namespace

TweenSystem& TweenSystem::Current() {
    return LaunchState<TweenSystem>();
}

TweenSystem::TweenSystem() {
    App().On(Phase::Tweens).Add([this] { Update(); });
}

Tween TweenSystem::Make(TweenOwner owner) {
    if (_free.empty()) {
        _free.push_back(static_cast<std::uint32_t>(_slots.size()));
        _slots.emplace_back();
    }
    _used.push_back(_free.back());
    _free.pop_back();

    Slot& slot = _slots[_used.back()];
    slot.state.owner = owner.tracked;
    slot.state.object = owner.object;
    return {_used.back(), slot.generation};
}

TweenState* TweenSystem::Find(Tween tween) {
    if (tween._slot >= _slots.size()) return nullptr;
    Slot& slot = _slots[tween._slot];
    return slot.generation == tween._generation && slot.state.IsAlive() && !HasEnded(slot.state) ? &slot.state
                                                                                                 : nullptr;
}

bool TweenSystem::IsPlaying(std::string_view id) const {
    return std::ranges::any_of(_used, [&](std::uint32_t slot) {
        const TweenState& tween = _slots[slot].state;
        return tween.id == id && tween.IsPlaying() && !HasEnded(tween);
    });
}

void TweenSystem::Update() {
    const float seconds = Time::Delta();
    // The count is taken first, so a tween made by a callback waits for the next phase. Indexing
    // also survives `_used` growing in the loop.
    for (std::size_t i = 0, count = _used.size(); i < count; ++i) {
        TweenState& tween = _slots[_used[i]].state;
        // Its sequence seeks it; advancing it here as well would move it twice.
        if (tween.sequence) continue;
        tween.elapsed += seconds;
        // With a delay of 0.5 and 0.2 elapsed this seeks to -0.3, which is before the start.
        tween.Seek(tween.elapsed - tween.delay);
    }
    ReleaseEnded();
}

void TweenSystem::ReleaseEnded() {
    const std::size_t first = _free.size();
    std::erase_if(_used, [this](std::uint32_t slot) {
        // Slots are only sorted out here and blanked later, because `HasEnded` on a member still
        // reads its sequence's slot.
        if (!HasEnded(_slots[slot].state)) return false;
        _free.push_back(slot);
        return true;
    });

    for (std::size_t i = first; i < _free.size(); ++i) {
        Slot& slot = _slots[_free[i]];
        TweenState blank;
        // The id and the members swap their buffers into the blank state and are emptied, so the
        // next tween in this slot can reuse that memory.
        blank.id.swap(slot.state.id);
        blank.id.clear();
        blank.members.swap(slot.state.members);
        blank.members.clear();
        slot.state = std::move(blank);
        ++slot.generation;
    }
}

}  // namespace Engine
