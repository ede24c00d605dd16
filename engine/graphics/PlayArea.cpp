#include "engine/graphics/PlayArea.h"

#include "engine/scene/Application.h"

namespace Engine {

PlayArea PlayArea::Of(const Screen& screen) {
    const Vec2 whole = glm::max(screen.Size(), Vec2(1));
    // Whole pixels, so that the edges of the side bars are sharp.
    const float width = std::clamp(std::floor(whole.y * kSmallestSize.x / kSmallestSize.y), 1.0f, whole.x);
    const float left = std::floor((whole.x - width) / 2);
    const float scale = width / kSmallestSize.x;
    return {{{left, 0}, {left + width, whole.y}}, {kSmallestSize.x, std::max(whole.y / scale, kSmallestSize.y)}, scale};
}

PlayArea PlayArea::Current() {
    return Of(App().GetScreen());
}

}  // namespace Engine
