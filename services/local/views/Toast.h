#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "services/Namespace.h"

namespace Services::Local {

/// A short message near the bottom of the screen. It takes no touches, and fades out and goes by itself.
class Toast final : public Component {
public:
    static Toast& Show(std::string_view message);

private:
    Routine FadeAway();
};

}  // namespace Services::Local
