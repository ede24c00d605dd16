#pragma once

#include <filesystem>

namespace Engine {

/// Draws the running launch's frame at the size of its screen, with no display, and writes it as a PNG. Throws
/// `HostError` when it cannot. Nothing of the graphics driver is loaded before the first call.
void SaveScreenshot(const std::filesystem::path& file);

}  // namespace Engine
