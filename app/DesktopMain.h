#pragma once

#include <span>

#include "app/Launch.h"

namespace Launcher {

/// The whole of a desktop program: reads its command line, claims the data folder and runs it in a window. Whatever
/// goes wrong is one line on standard error. Returns the exit status.
int DesktopMain(Program program, std::span<char* const> commandLine);

}  // namespace Launcher
