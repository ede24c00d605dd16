#include "game/core/util/FacingUp.h"

namespace Game {

void FacingUp::OnUpdate() {
    const Quat rotation = Object().Rotation();
    if (rotation.x == 0 && rotation.y == 0) {
        // Nearly everything on the field only ever turns about z.
        if (rotation.z != 0) Object().SetRotation(kNoRotation);
        return;
    }
    // Of the Euler angles, z is applied first and so leaves the forward axis alone; that axis gives the other two.
    const Vec3 forward = rotation * kForward;
    const float aboutX = -std::asin(std::clamp(forward.y, -1.0f, 1.0f));
    const float aboutY = std::atan2(forward.x, forward.z);
    Object().SetRotation(glm::angleAxis(aboutY, kUp) * glm::angleAxis(aboutX, kRight));
}

}  // namespace Game
