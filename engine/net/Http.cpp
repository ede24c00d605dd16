#include "engine/net/Http.h"

#include <fmt/format.h>

namespace Engine::Http {

std::string Response::FailureText() const {
    if (!error.empty()) return error;
    const std::string number = std::to_string(status);
    const std::string name = StatusName(status);
    return name == number ? "HTTP " + number : fmt::format("HTTP {} {}", number, name);
}

std::string StatusName(int status) {
    switch (status) {
        case 200: return "OK";
        case 300: return "Multiple Choices";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 402: return "Payment Required";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 406: return "Not Acceptable";
        case 408: return "Request Timeout";
        case 409: return "Conflict";
        case 410: return "Gone";
        case 411: return "Length Required";
        case 412: return "Precondition Failed";
        case 413: return "Request Entity Too Large";
        case 415: return "Unsupported Media Type";
        case 422: return "Unprocessable Entity";
        case 429: return "Too Many Requests";
        case 500: return "Internal Server Error";
        case 501: return "Not Implemented";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        case 504: return "Gateway Timeout";
        default: return std::to_string(status);
    }
}

}  // namespace Engine::Http
