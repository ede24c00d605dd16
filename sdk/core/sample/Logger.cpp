/*
 * Subscribes to the SDK's log when created and appends what arrives below the text already in the
 * label.
 */
#include "sdk/core/sample/Logger.h"

#include <fmt/format.h>

#include "sdk/core/support/ZonedTime.h"
#include "sdk/core/support/ZorbeLog.h"

namespace Zorbe::Sample {

void Logger::Log(std::string_view text) {
    txt->SetText(fmt::format("{}\n{}: {}", txt->GetText(), ZonedTime::Now().Format("%m/%d/%Y %H:%M:%S"), text));
}

void Logger::OnCreate() {
    _handler = ZorbeLog::OnLog().Add([this](std::string_view message, ZorbeLog::eLogType) { Log(message); });
}

void Logger::OnDestroy() {
    // The handler captures `this`, so it must be removed before the component goes away.
    ZorbeLog::OnLog().Remove(_handler);
}

}  // namespace Zorbe::Sample
