#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Game {

/// A bar with a text that says how full it is.
class ProgressBarSlice final : public Component {
public:
    Image& FillMask() const { return *_fillMask; }

    /// Reads "3/5".
    void SetProgress(float numerator, float denominator);
    /// From 0 to 1; reads "60%".
    void SetProgress(float progress);
    void SetMax();
    void PlayToProgress(float progress, float duration);
    void PlayComplete(float duration) { PlayToProgress(1, duration); }

    // Set by the scene.
    Image* _fillMask = nullptr;
    Text* _progressTxt = nullptr;

private:
    void ShowPercent(float progress);
};

}  // namespace Game
