#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

/// Requests speak http and https only, also after a redirect, and certificates are always verified.
namespace Engine::Http {

struct Request {
    std::string method = "GET";
    std::string url;
    std::map<std::string, std::string> headers;
    std::optional<std::string> body;
    /// For the whole exchange; zero is no limit.
    std::chrono::milliseconds timeout{0};
    /// Whether the connection may be kept for a later request.
    bool keepAlive = true;
};

struct Response {
    /// Why no whole answer came (refused, timed out, a bad address); empty when one did, whatever its status.
    std::string error;
    int status = 0;
    std::string body;

    /// A whole answer with a status from 200 to 299.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
    /// The reason for not succeeding: `error`, or like "HTTP 404 Not Found".
    std::string FailureText() const;
};

/// "Not Found" for 404; the number itself for a status that has no standard name.
std::string StatusName(int status);
/// "NotFound" for 404 and "HttpVersionNotSupported" for 505; the number itself for a status that has no standard name.
std::string StatusIdentifier(int status);

}  // namespace Engine::Http
