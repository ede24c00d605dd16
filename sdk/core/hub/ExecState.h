#pragma once

namespace Zorbe {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

namespace ExecStates {

constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
}

}  // namespace ExecStates
}  // namespace Zorbe
