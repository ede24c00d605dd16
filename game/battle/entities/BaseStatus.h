#pragma once

namespace Game {

/// A unit's flags.
class BaseStatus {
public:
    /// True until the unit dies or is cleared from the field.
    bool Live() const { return _live; }
    void SetLive(bool live) { _live = live; }
    bool Pause() const { return _pause; }
    void SetPause(bool pause) { _pause = pause; }

private:
    bool _live = true;
    bool _pause = false;
};

/// Something that acts on a unit for a while. There is no kind of it yet.
class StatusEffect {
public:
    virtual ~StatusEffect() = default;

    virtual void Active() = 0;
    virtual void DeActive() = 0;
};

}  // namespace Game
