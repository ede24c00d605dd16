#pragma once

namespace Engine {}

/// The SDK: facades for ads, analytics and attribution, and a general library.
namespace Zorbe {
using namespace Engine;
}
