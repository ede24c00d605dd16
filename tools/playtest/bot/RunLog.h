#pragma once

#include <optional>
#include <vector>

#include "engine/base/json/JsonValue.h"
#include "game/core/Enums.h"
#include "tools/playtest/Prelude.h"

namespace Playtest {

/// One run, from its first stage to the popup that ends it. Seconds are real ones.
struct RunRecord {
    JsonValue ToJson() const;

    int episode = 0;
    /// The stage in which it ended.
    int level = 0;
    double seconds = 0;
    bool won = false;
    /// In the order in which they were unlocked.
    std::vector<Game::EntityUnitType> types;
    /// Each from the stage's start to the next one's, or to the run's end.
    std::vector<double> stageSeconds;
};

/// Watches the running game and writes down its runs. Of a run that began unwatched it has the stages from then on.
class RunLog {
public:
    /// Call it every few frames, with the session's time.
    void Watch(double now);
    /// The runs that have ended since the last call.
    std::vector<RunRecord> TakeFinished() { return std::exchange(_finished, {}); }

private:
    void EndStage(double now);
    void Finish(double now, bool won);

    std::vector<RunRecord> _finished;
    std::optional<RunRecord> _open;
    /// The launch's count of runs when the last record was opened.
    int _round = -1;
    double _stageStart = 0;
};

}  // namespace Playtest
