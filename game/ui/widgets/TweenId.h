#pragma once

#include <string>
#include <string_view>

namespace Game {

/// A tween id that only this object or component uses, so that restarting its tween leaves those of its kind alone.
std::string TweenId(std::string_view prefix, const auto& owner) {
    return std::string(prefix) + std::to_string(owner.InstanceId());
}

}  // namespace Game
