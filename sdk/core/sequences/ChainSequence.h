#pragma once

#include "sdk/core/sequences/Sequence.h"

namespace Zorbe {

/// Runs sequences one after another. A member's failure ends the chain and becomes its own. Cancelling the chain
/// cancels the running member, after which it winds up without an exception.
class ChainSequence : public Sequence<> {
public:
    explicit ChainSequence(std::vector<std::shared_ptr<ISequence>> sequences) : _sequences(std::move(sequences)) {}

    Steps Enumerator() override;

protected:
    void OnException(std::exception_ptr exception) override;

private:
    std::vector<std::shared_ptr<ISequence>> _sequences;
    ISequence* _runningSequence = nullptr;
};

}  // namespace Zorbe
