#pragma once

#include <filesystem>

#include "engine/graphics/atlas/Bitmap.h"

namespace Engine {

/// Draws the running launch's frame at the size of its screen, with no display. Throws `HostError` when it cannot.
/// Nothing of the graphics driver is loaded before the first call.
Bitmap TakeScreenshot();

/// `TakeScreenshot`, written as a PNG.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace Engine
