#pragma once

#include "sdk/core/sequences/Sequence.h"
#include "sdk/core/support/HttpMessages.h"

namespace Zorbe {

/// An HTTP request that never blocks. Once it is done, `Current` is the response's body; no answer or an error status
/// fails it.
class HttpSequence : public Sequence<std::string> {
public:
    /// The body is sent unless it is blank.
    HttpSequence(HttpMethod requestType, std::string url, const std::optional<std::string>& jsonBody = {},
                 HttpHeaders headers = {})
        : _request(MakeJsonRequest(requestType, std::move(url), jsonBody, std::move(headers))) {}

    Steps EnumeratorT() override;

private:
    Http::Request _request;
};

}  // namespace Zorbe
