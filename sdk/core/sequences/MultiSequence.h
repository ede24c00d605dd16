#pragma once

#include "sdk/core/sequences/Sequence.h"

namespace Zorbe {

/// Runs sequences side by side, a step of each in every step of its own. A member's failure cancels the others and
/// becomes the group's. Cancelling the group cancels all members, after which it winds up without an exception.
class MultiSequence : public Sequence<> {
public:
    explicit MultiSequence(std::vector<std::shared_ptr<ISequence>> sequences) : _sequences(std::move(sequences)) {}

    /// A routine that advances the group until any member is done, and then cancels the rest.
    Steps WaitOne();

    Steps Enumerator() override;

protected:
    void OnException(std::exception_ptr exception) override;

private:
    static Steps RunUntilOneIsDone(std::shared_ptr<MultiSequence> group);
    void CancelMembers();

    std::vector<std::shared_ptr<ISequence>> _sequences;
};

}  // namespace Zorbe
