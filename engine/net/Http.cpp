/*
 * Turns status numbers into text from one table that holds two spellings of each name. A pointer
 * to member picks the spelling, so both public lookups share a single search. `FailureText` builds
 * on the phrase lookup, and relies on a nameless status coming back as its bare number.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include <fmt/format.h>

namespace Engine::Http {

namespace {

// The identifier is stored because it can't be had by just dropping the spaces: 505 changes "HTTP"
// to "Http", 414 changes "Request-URI" to "RequestUri", and 203 loses a hyphen. The views point at
// string literals, so they stay valid for the whole run.
struct NamedStatus {
    int status;
    /// As the status line says it.
    std::string_view phrase;
    /// In one word, as code and logs name it.
    std::string_view identifier;
};

/// Every status that has a standard name.
constexpr NamedStatus kNamedStatuses[] = {
    {100, "Continue", "Continue"},
    {101, "Switching Protocols", "SwitchingProtocols"},
    {102, "Processing", "Processing"},
    {103, "Early Hints", "EarlyHints"},
    {200, "OK", "OK"},
    {201, "Created", "Created"},
    {202, "Accepted", "Accepted"},
    {203, "Non-Authoritative Information", "NonAuthoritativeInformation"},
    {204, "No Content", "NoContent"},
    {205, "Reset Content", "ResetContent"},
    {206, "Partial Content", "PartialContent"},
    {207, "Multi-Status", "MultiStatus"},
    {208, "Already Reported", "AlreadyReported"},
    {226, "IM Used", "IMUsed"},
    {300, "Multiple Choices", "MultipleChoices"},
    {301, "Moved Permanently", "MovedPermanently"},
    {302, "Found", "Found"},
    {303, "See Other", "SeeOther"},
    {304, "Not Modified", "NotModified"},
    {305, "Use Proxy", "UseProxy"},
    {307, "Temporary Redirect", "TemporaryRedirect"},
    {308, "Permanent Redirect", "PermanentRedirect"},
    {400, "Bad Request", "BadRequest"},
    {401, "Unauthorized", "Unauthorized"},
    {402, "Payment Required", "PaymentRequired"},
    {403, "Forbidden", "Forbidden"},
    {404, "Not Found", "NotFound"},
    {405, "Method Not Allowed", "MethodNotAllowed"},
    {406, "Not Acceptable", "NotAcceptable"},
    {407, "Proxy Authentication Required", "ProxyAuthenticationRequired"},
    {408, "Request Timeout", "RequestTimeout"},
    {409, "Conflict", "Conflict"},
    {410, "Gone", "Gone"},
    {411, "Length Required", "LengthRequired"},
    {412, "Precondition Failed", "PreconditionFailed"},
    {413, "Request Entity Too Large", "RequestEntityTooLarge"},
    {414, "Request-URI Too Long", "RequestUriTooLong"},
    {415, "Unsupported Media Type", "UnsupportedMediaType"},
    {416, "Requested Range Not Satisfiable", "RequestedRangeNotSatisfiable"},
    {417, "Expectation Failed", "ExpectationFailed"},
    {421, "Misdirected Request", "MisdirectedRequest"},
    {422, "Unprocessable Entity", "UnprocessableEntity"},
    {423, "Locked", "Locked"},
    {424, "Failed Dependency", "FailedDependency"},
    {425, "Too Early", "TooEarly"},
    {426, "Upgrade Required", "UpgradeRequired"},
    {428, "Precondition Required", "PreconditionRequired"},
    {429, "Too Many Requests", "TooManyRequests"},
    {431, "Request Header Fields Too Large", "RequestHeaderFieldsTooLarge"},
    {451, "Unavailable For Legal Reasons", "UnavailableForLegalReasons"},
    {500, "Internal Server Error", "InternalServerError"},
    {501, "Not Implemented", "NotImplemented"},
    {502, "Bad Gateway", "BadGateway"},
    {503, "Service Unavailable", "ServiceUnavailable"},
    {504, "Gateway Timeout", "GatewayTimeout"},
    {505, "HTTP Version Not Supported", "HttpVersionNotSupported"},
    {506, "Variant Also Negotiates", "VariantAlsoNegotiates"},
    {507, "Insufficient Storage", "InsufficientStorage"},
    {508, "Loop Detected", "LoopDetected"},
    {510, "Not Extended", "NotExtended"},
    {511, "Network Authentication Required", "NetworkAuthenticationRequired"},
};

/// The number itself for a status that has no name.
std::string NameOf(int status, std::string_view NamedStatus::*name) {
    // A linear search by the `status` field, so the table works in any order; of two rows with one
    // number, the first would win.
    const auto* const named = std::ranges::find(kNamedStatuses, status, &NamedStatus::status);
    // The end pointer means that nothing matched and must not be read. So 404 gives "Not Found" or
    // "NotFound" by the chosen member, while 299 gives "299" for both.
    return named == std::end(kNamedStatuses) ? std::to_string(status) : std::string((*named).*name);
}

}  // namespace

// Meant for a response that did not succeed: nothing here checks that, and a plain 200 would give
// "HTTP 200 OK".
std::string Response::FailureText() const {
    // The error goes first because an exchange that breaks off in the middle of the body can have
    // a status of 200 as well.
    if (!error.empty()) return error;
    const std::string number = std::to_string(status);
    const std::string name = StatusName(status);
    // Equal texts are the sign of a status without a name, which keeps the number from appearing
    // twice: 299 gives "HTTP 299", not "HTTP 299 299".
    return name == number ? "HTTP " + number : fmt::format("HTTP {} {}", number, name);
}

std::string StatusName(int status) {
    return NameOf(status, &NamedStatus::phrase);
}

std::string StatusIdentifier(int status) {
    return NameOf(status, &NamedStatus::identifier);
}

}  // namespace Engine::Http
