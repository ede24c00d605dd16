#pragma once

#include "tools/playtest/Session.h"

namespace Playtest {

/// Taps, swipes, pauses and resumes at random for that long, and leaves the application in the foreground. Most taps
/// go to controls, so that it gets around. The session's seed decides everything.
void RunMonkey(Session& session, double seconds);

}  // namespace Playtest
