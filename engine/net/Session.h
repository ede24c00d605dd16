#pragma once

#include <functional>
#include <string_view>

#include <curl/curl.h>

#include "engine/net/Http.h"

namespace Engine::Http {

/// The libcurl side of `Client` and `Transfer`: one request at a time, over connections that outlive it.
class Session {
public:
    /// Takes the body piece by piece in place of `Response::body`. It fails the request by throwing.
    using BodySink = std::function<void(std::string_view)>;

    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void Begin(const Request& request, BodySink sink = {});
    /// Does whatever work is ready, waiting up to `patience` for some, and says whether the request has ended.
    bool Advance(std::chrono::milliseconds patience);
    /// Ends the request; `error` is empty for a whole answer.
    void End(std::string error);

    Response& Result() { return _response; }

private:
    void Configure(const Request& request);
    static std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* session);

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    char _errorText[CURL_ERROR_SIZE] = {};
    bool _running = false;
    BodySink _sink;
    Response _response;
};

}  // namespace Engine::Http
