#pragma once

#include <exception>

// The roles of an action. Each template is the untyped role as `<>`, and adds a result of that type as `<T>`.
namespace Zorbe {

/// A job to run, either directly or through the action queue. Any thread may use it.
class IAction {
public:
    virtual ~IAction() = default;

    /// Why the latest run failed; null when it did not.
    virtual std::exception_ptr Exception() const = 0;
    /// Whether the latest run succeeded.
    virtual bool Done() const = 0;
    /// Queues the action, to be run on a pool thread once it is ready.
    virtual void Schedule() = 0;
    /// Takes it off the queue. A run that has been handed to a thread goes on.
    virtual void Cancel() = 0;
    /// Runs it on this thread, ready or not.
    virtual void Invoke() = 0;
    /// Whether it is ready to run now.
    virtual bool CanInvoke() const = 0;
};

/// An action with a result.
template <class T>
class IFAction : public virtual IAction {
public:
    virtual T Result() const = 0;
};

/// An action that another may wrap.
template <class T = void>
class IContinuableAction;
template <>
class IContinuableAction<void> : public virtual IAction {};
template <class T>
class IContinuableAction : public virtual IFAction<T>, public virtual IContinuableAction<> {};

/// An action that follows another.
template <class T = void>
class IFollowAction;
template <>
class IFollowAction<void> : public virtual IAction {};
template <class T>
class IFollowAction : public virtual IFAction<T>, public virtual IFollowAction<> {};

/// The first action of a chain.
template <class T = void>
class IStartAction;
template <>
class IStartAction<void> : public virtual IContinuableAction<> {};
template <class T>
class IStartAction : public virtual IContinuableAction<T>, public virtual IStartAction<> {
public:
    virtual T InvokeAndGet() = 0;
};

/// An action that wraps one and may be wrapped in turn.
template <class T = void>
class IChainAction;
template <>
class IChainAction<void> : public virtual IContinuableAction<>, public virtual IFollowAction<> {};
template <class T>
class IChainAction : public virtual IContinuableAction<T>,
                     public virtual IChainAction<>,
                     public virtual IFollowAction<T> {
public:
    /// Runs it and gives its result; false and a default result when it cannot run now.
    virtual bool TryInvoke(T& result) = 0;
};

/// Closes a chain: it is not continuable, so no other action takes it as its base.
class IEndAction : public virtual IFollowAction<> {};

}  // namespace Zorbe
