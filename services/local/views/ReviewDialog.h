#pragma once

#include <functional>

namespace Services::Local {

/// Says that no review is sent. It closes by itself after a moment, if the player has not closed it.
void ShowReviewDialog(const std::function<void()>& onClose);

}  // namespace Services::Local
