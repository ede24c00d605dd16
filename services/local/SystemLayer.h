#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "services/Namespace.h"

namespace Services::Local {

/// Plays the part of the phone's system: it lies above the game, outlasts its scenes and keeps running while it has
/// the game paused. The local services' views are its children, and their answers wait on it.
class SystemLayer final : public Component {
public:
    /// Made on first use.
    static SystemLayer& Get();

    /// Makes the call in a later frame, when that much real time has passed. Stop the routine to cancel it.
    RoutineId After(float seconds, std::function<void()> call);

    /// The application is paused until every `Cover` has had its `Uncover`.
    void Cover();
    void Uncover();

private:
    int _covers = 0;
};

}  // namespace Services::Local
