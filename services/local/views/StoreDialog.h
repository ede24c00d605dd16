#pragma once

#include <functional>

#include "services/StoreProduct.h"

namespace Services::Local {

/// Asks the player to confirm a purchase. The dialog has closed when `onAnswer` runs.
void ShowStoreDialog(const Product& product, const std::function<void(bool isConfirmed)>& onAnswer);

}  // namespace Services::Local
