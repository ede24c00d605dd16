#pragma once

#include "sdk/core/sequences/Sequence.h"

namespace Zorbe {

/// Lasts as long as one of the engine's waits, which it runs on the hub. Main thread only.
class YieldInstructionSequence : public Sequence<> {
public:
    explicit YieldInstructionSequence(Engine::Wait yieldInstruction) : _yieldInstruction(yieldInstruction) {}

    Engine::Wait YieldInstruction() const { return _yieldInstruction; }

    Steps Enumerator() override;

private:
    Engine::Wait _yieldInstruction;
};

}  // namespace Zorbe
