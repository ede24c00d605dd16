/*
 * Sends the request through the launch's shared client, then stores the body and the outcome for
 * other threads to read.
 */
#include "sdk/core/actions/HttpRequest.h"

#include "engine/scene/Application.h"
#include "sdk/core/ZorbeSdkException.h"

namespace Zorbe {

Http::Client& HttpRequest::HttpClient() {
    return LaunchState<Http::Client>();
}

void HttpRequest::Invoke() {
    // Stays empty when Send throws, so a failed run also clears the body of an earlier one.
    std::optional<std::string> body;
    Outcome outcome = Attempt([&] { body = Send(); });
    SetResult(std::move(body));
    Record(std::move(outcome));
}

std::string HttpRequest::Send() const {
    Http::Request request = MakeJsonRequest(RequestType, URL, JsonBody, Headers);
    request.timeout = Timeout;
    Http::Response response = HttpClient().Send(request);
    if (!response.error.empty()) throw ZorbeSdkException(response.error);
    if (!response.Succeeded()) throw ZorbeSdkException(Http::StatusIdentifier(response.status) + response.body);
    return std::move(response.body);
}

}  // namespace Zorbe
