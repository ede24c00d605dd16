#pragma once

#include "tools/playtest/Session.h"
#include "tools/playtest/bot/RunLog.h"

namespace Playtest {

/// Plays for that long by taps alone, at a person's pace, as a sensible player who pays nothing and takes no ad offer,
/// and gives the runs that ended meanwhile. It takes over at any screen, and a later call carries on the same record.
/// On the wheel it takes the favourite when it is offered; if that is the type that a run starts with, it never spins.
std::vector<RunRecord> RunBot(Session& session, double seconds, std::optional<Game::EntityUnitType> favourite = {});

}  // namespace Playtest
