#pragma once

#include <memory>

#include "engine/scene/Application.h"

namespace Launcher {

enum class Program { Game, SdkSample };

/// Makes a launch of the program that is ready for its first frame: the local services are provided and the first
/// scene is loaded. The program's scenes replace those of the settings. Throws `AssetError` for a missing or malformed
/// asset.
std::unique_ptr<Engine::Application> Launch(Program program, Engine::LaunchSettings settings);

}  // namespace Launcher
