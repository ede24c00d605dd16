#pragma once

#include "sdk/core/sequences/Sequence.h"

namespace Zorbe {

/// Waits for a number of steps.
class WaitForFrame : public Sequence<> {
public:
    explicit WaitForFrame(int frames) : _frames(frames) {}

    Steps Enumerator() override {
        for (int frame = 0; frame < _frames; ++frame) co_yield {};
    }

private:
    int _frames;
};

}  // namespace Zorbe
