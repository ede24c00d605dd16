/*
 * Probes one site, picked by the device's culture, and turns whether it answered into the boolean
 * result.
 */
#include "sdk/core/actions/NetCheckRequest.h"

#include "engine/scene/Application.h"
#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/actions/HttpRequest.h"
#include "services/DeviceService.h"

namespace Zorbe {

void NetCheckRequest::Invoke() {
    const Outcome outcome = Attempt([this] {
        const Http::Response response = HttpRequest::HttpClient().Send(
            {.url = Address(), .timeout = std::chrono::milliseconds(TimeoutMs), .keepAlive = false});
        // The status is not looked at, so a 404 still gives true, while a filled error text gives
        // false.
        if (!response.error.empty()) throw ZorbeSdkException(response.error);
    });
    SetResult(outcome.isDone);
    Record({.exception = outcome.exception, .isDone = true});
}

const std::string& NetCheckRequest::Address() const {
    const std::string& culture = Service<Services::DeviceService>().GetDeviceInfo().culture;
    // Matches by prefix, so "zh" and "zh-TW" both take this branch's sibling below, and "fa-IR"
    // this one.
    if (culture.starts_with("fa")) return Addresses.persian;
    if (culture.starts_with("zh")) return Addresses.chinese;
    return Addresses.other;
}

}  // namespace Zorbe
