#pragma once

#include <deque>
#include <memory>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class BoundClip;

/// Base of the components that play clips on their object's descendants. Each event comes once and in order, with the
/// pose of its moment, however long the frame. A listener may switch clips or deactivate the object, which drops the
/// events still to come. Deactivation also restores the rest pose.
class ClipPlayer : public Component {
public:
    ~ClipPlayer() override;

    /// Listens to the events of that name in all clips. The callback must not outlive what it uses, which holds for
    /// anything in the same template.
    void OnEvent(std::string name, std::function<void()> callback);

protected:
    ClipPlayer();

    /// Finds the clip's targets and takes their present pose as rest. Clips are numbered in the order of these calls,
    /// and must outlive the player.
    void Bind(const AnimationClip& clip);
    /// From its beginning; the pose follows at the next update.
    void Play(std::size_t clip);
    std::size_t CurrentClip() const { return _current; }
    void SetRate(float rate) { _rate = rate; }

    /// The clip has reached its end. It stays there unless this plays a clip.
    virtual void OnClipEnd() = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ClipPlayers;

    struct Listener {
        std::string name;
        std::function<void()> callback;
    };

    void Advance(float seconds);
    /// The next time in the clip that must not be passed over.
    float NextStop(const BoundClip& clip) const;
    void RestoreShown();
    /// False when hooks or listeners have cut the clip short.
    bool Show(BoundClip& clip);
    bool RaiseDueEvents(const AnimationClip& clip);

    std::vector<std::unique_ptr<BoundClip>> _clips;
    std::deque<Listener> _listeners;
    BoundClip* _shown = nullptr;
    std::size_t _current = 0;
    std::size_t _nextEvent = 0;
    std::size_t _place = 0;
    std::uint32_t _playCount = 0;
    float _time = 0;
    float _rate = 1;
    bool _hasEnded = false;
};

}  // namespace Engine
