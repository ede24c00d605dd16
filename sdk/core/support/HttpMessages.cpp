/*
 * Assembles a request from its parts, with the enumerator's name as the method text.
 */
#include "sdk/core/support/HttpMessages.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace Zorbe {

Http::Request MakeJsonRequest(HttpMethod method, std::string url, const std::optional<std::string>& jsonBody,
                              HttpHeaders headers) {
    Http::Request request{std::string(EnumName(method)), std::move(url), std::move(headers)};
    if (!jsonBody || Trim(*jsonBody).empty()) return request;

    request.body = jsonBody;
    // The names are compared in lower case because the map's keys are case-sensitive: a caller's
    // "content-type" would otherwise get a second header beside it.
    const auto isContentType = [](const auto& header) { return ToLower(header.first) == "content-type"; };
    if (std::ranges::none_of(request.headers, isContentType)) request.headers["Content-Type"] = "application/json";
    return request;
}

}  // namespace Zorbe
