#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "sdk/Namespace.h"
#include "sdk/core/concurrent/Event.h"

namespace Zorbe::Sample {

/// Collects the messages of `ZorbeLog` in a label. They must be logged on the main thread.
class Logger : public Component {
public:
    /// Adds a line with the date and time.
    void Log(std::string_view text);

    // Set by the scene.
    Text* txt = nullptr;

private:
    void OnCreate() override;
    void OnDestroy() override;

    HandlerId _handler = HandlerId::None;
};

}  // namespace Zorbe::Sample
