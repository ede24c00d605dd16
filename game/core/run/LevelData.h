#pragma once

namespace Game {

/// What analytics is told about the level in progress. Times are seconds of game time.
struct LevelData {
    LevelData(int number, float startTime) : level(number), timeStart(startTime) {}

    void EndLevel(bool won, float endTime, bool quit) {
        isWin = won;
        isQuit = quit;
        duration = endTime - timeStart;
    }
    void SetUseBooster(bool used) { isUseBooster = used; }

    int level;
    float timeStart;
    /// The speed boost ran during the level.
    bool isUseBooster = false;
    bool isWin = false;
    bool isQuit = false;
    float duration = 0;
    /// The player took up an ad offer before the level ended.
    bool isViewAds = false;
};

}  // namespace Game
