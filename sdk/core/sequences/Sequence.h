#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "sdk/core/sequences/ISequence.h"

namespace Zorbe {

/// Base of the sequences; `Sequence<T>` is one whose root routine yields values of that type.
template <class T = void>
class Sequence;

/// A stack of nested routines, of which each step advances the top one. `Current` is what the root routine yielded
/// last. The step that finishes it still gives true. Make sequences with `std::make_shared`; one thread steps them.
template <>
class Sequence<void> : public ISequence, public std::enable_shared_from_this<Sequence<>> {
public:
    Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    std::exception_ptr Exception() const override { return _exception; }
    bool Failed() const override { return _exception != nullptr; }
    bool Done() override { return Failed() || Enumerators().empty(); }
    void Cancel() override;
    bool TryContinue() override;
    Steps Wait() override;
    bool MoveNext() override;
    /// The next step begins a new root routine. A recorded exception stays.
    void Reset() override { _enumerators.reset(); }

    /// Makes the root routine.
    virtual Steps Enumerator() = 0;

    bool operator==(const Sequence& other) const { return typeid(*this) == typeid(other) && _guid == other._guid; }
    std::size_t GetHashCode() const { return _guid[0] ^ _guid[1]; }

protected:
    /// The reaction to a failure or a cancellation. This one records it, which ends the sequence.
    virtual void OnException(std::exception_ptr exception) { _exception = std::move(exception); }

private:
    std::vector<Steps>& Enumerators();
    void Step();

    std::optional<std::vector<Steps>> _enumerators;
    std::exception_ptr _exception;
    std::array<std::uint64_t, 2> _guid{};
};

template <class T>
class Sequence : public Sequence<> {
public:
    /// Throws the recorded exception, if there is one; converts as `Yielded::ConvertTo` does.
    std::optional<T> Current() const {
        if (Failed()) std::rethrow_exception(Exception());
        return IEnumerator::Current().template ConvertTo<T>();
    }

    /// Lets go of the running routines and all that they hold.
    void Dispose() { Dispose(true); }

    Steps Enumerator() final { return EnumeratorT(); }
    virtual Steps EnumeratorT() = 0;

protected:
    virtual void Dispose(bool /*disposing*/) { Reset(); }
};

}  // namespace Zorbe
