#pragma once

#include "engine/net/Client.h"
#include "sdk/core/actions/StartAction.h"
#include "sdk/core/support/HttpMessages.h"

namespace Zorbe {

/// An HTTP request whose result is the response's body, or nothing on failure. It blocks the thread that runs it. An
/// error status is a failure too, with a message like "NotFoundno such page": its name and then what the server wrote.
class HttpRequest : public TypedStartAction<std::optional<std::string>> {
public:
    /// The client that all of the library's blocking requests share.
    static Http::Client& HttpClient();

    void Invoke() override;

    // Set these before it is run or scheduled.
    std::string URL;
    HttpMethod RequestType = HttpMethod::GET;
    HttpHeaders Headers;
    /// Sent unless it is blank.
    std::optional<std::string> JsonBody;
    std::chrono::milliseconds Timeout = std::chrono::seconds(100);

private:
    std::string Send() const;
};

}  // namespace Zorbe
