#pragma once

namespace Engine {}

/// What the platform offers the game. Each interface is reached with `Service<Interface>()`; its answers come later
/// than the call that asked for them, and always on the main thread.
namespace Services {
using namespace Engine;
}
