#pragma once

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "sdk/core/support/Exceptions.h"
#include "sdk/core/support/FSingleton.h"

// Library code logs as ZORBE_EDITOR_ONLY(CoreLogger::Info(...)). Outside editor builds, which define ZORBE_EDITOR, the
// call is dropped together with its arguments.
#ifdef ZORBE_EDITOR
#define ZORBE_EDITOR_ONLY(...) (__VA_ARGS__)
#else
#define ZORBE_EDITOR_ONLY(...) static_cast<void>(0)
#endif

namespace Zorbe {

/// Base of a logger `T` that tints its messages with a colour of its own. It takes whatever `ToText` does; warnings
/// and errors also take a `std::exception_ptr`, and get a line for each failure wrapped in it.
template <class T>
class BaseLog : public FSingleton<T> {
public:
    virtual ~BaseLog() = default;

    static void Info(const auto& info) { Write(Log::Level::Info, ToText(info)); }
    static void Warning(const auto& info) { WriteUnwrapped(Log::Level::Warning, info); }
    static void Error(const auto& exception) { WriteUnwrapped(Log::Level::Error, exception); }

protected:
    virtual std::optional<std::string> GetColor() const = 0;

private:
    static void WriteUnwrapped(Log::Level level, const auto& value) { Write(level, ToText(value)); }
    static void WriteUnwrapped(Log::Level level, const std::exception_ptr& exception) {
        for (const std::string& message : UnwrappedMessages(exception)) Write(level, message);
    }

    static void Write(Log::Level level, const std::string& text) {
        const BaseLog& logger = FSingleton<T>::Instance();
        const std::optional<std::string> color = logger.GetColor();
        const bool isTinted = color || level == Log::Level::Error;
        Log::Write(level, isTinted ? fmt::format("<color={0}> {1} </color>", color.value_or(""), text) : text);
    }
};

/// The core library's logger.
class CoreLogger : public BaseLog<CoreLogger> {
protected:
    std::optional<std::string> GetColor() const override { return "#ecbd77"; }
};

}  // namespace Zorbe
