#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// The ads' foothold in the scene: it runs their routines, passes on the application's pauses, and keeps the ad
/// revenue that has not reached the threshold yet in the preferences.
class ZorbeMediationGoj : public Component {
public:
    static ZorbeMediationGoj& Instance();

    float GetTaichiTroasCache() const { return _taichiTroasCache; }
    /// Reaches the preferences with the next update.
    void SetTaichiTroasCache(float value);

    /// True on pausing, false on resuming.
    Signal<bool> onPause;

protected:
    void OnFirstFrame() override;
    void OnApplicationPause(bool isPaused) override { onPause(isPaused); }

private:
    void OnUpdate() override;

    float _taichiTroasCache = 0;
    bool _flagTaichiTroasCache = false;
};

}  // namespace Zorbe
