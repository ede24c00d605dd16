#include "sdk/core/sequences/Sequence.h"

#include <random>

#include "sdk/core/sequences/YieldInstructionSequence.h"

namespace Zorbe {
namespace {

Steps WaitUntilDone(std::shared_ptr<ISequence> sequence) {
    while (!sequence->Done()) co_yield {};
}

}  // namespace

Sequence<>::Sequence() {
    // Not the application's random source: an identity must not shift the game's draws.
    std::random_device source;
    for (std::uint64_t& half : _guid) half = std::uniform_int_distribution<std::uint64_t>()(source);
}

void Sequence<>::Cancel() {
    if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence<>::TryContinue() {
    if (!IsCancellation(_exception)) return false;
    _exception = nullptr;
    return true;
}

Steps Sequence<>::Wait() {
    return WaitUntilDone(shared_from_this());
}

bool Sequence<>::MoveNext() {
    if (Done()) return false;
    try {
        Step();
    } catch (...) {
        OnException(std::current_exception());
    }
    return true;
}

std::vector<Steps>& Sequence<>::Enumerators() {
    if (!_enumerators) _enumerators = std::vector<Steps>{Enumerator()};
    return *_enumerators;
}

void Sequence<>::Step() {
    const Steps top = Enumerators().back();
    const auto* nested = dynamic_cast<const ISequence*>(top.get());
    const bool hasYielded = top && top->MoveNext();
    if (!hasYielded && nested && nested->Failed()) OnException(nested->Exception());

    // The routine or the reaction may have reset this sequence.
    if (!_enumerators || _enumerators->empty() || _enumerators->back() != top) return;
    std::vector<Steps>& stack = *_enumerators;
    if (!hasYielded) return stack.pop_back();

    const Yielded& value = top->Current();
    if (stack.size() == 1) SetCurrent(value);
    // A nested sequence runs its own routines and waits; taking them up here as well would run them twice.
    if (nested) return;
    if (const auto* routine = value.GetIf<std::shared_ptr<IEnumerator>>()) {
        stack.emplace_back(*routine);
    } else if (const auto* wait = value.GetIf<Engine::Wait>()) {
        stack.emplace_back(std::make_shared<YieldInstructionSequence>(*wait));
    }
}

}  // namespace Zorbe
