/*
 * Drives one libcurl easy handle through a multi handle, so that a request can advance in short
 * turns and need not block. `Begin` checks and configures it, `Advance` moves it on and notices
 * its end, and `End` records the outcome and lets go of what the request held. The `_running` flag
 * ties them together: while it is false, `Advance` reports an ended request and `End` does
 * nothing. The handles stay for the next request, which may begin once the last has ended.
 */
#include "engine/net/Session.h"

#include <algorithm>
#include <new>
#include <utility>

namespace Engine::Http {
namespace {

constexpr long kMaxRedirects = 20;

// Bytes above 126 fail whether `char` is signed or not, since they are then either negative or too
// large. "X-Id" passes; "X Id", "X:Id" and an empty text do not.
bool IsToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c > ' ' && c < 127 && c != ':'; });
}

/// Whatever could end its line early would let a caller's text write headers of its own.
bool IsWellFormed(const Request& request) {
    return IsToken(request.method) && std::ranges::all_of(request.headers, [](const auto& header) {
               return IsToken(header.first) && header.second.find_first_of("\r\n") == std::string::npos;
           });
}

}  // namespace

Session::Session() {
    // A static local is initialised once, even when several threads make their first sessions
    // together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _easy = curl_easy_init();
    if (!_multi || !_easy) throw std::bad_alloc();
}

Session::~Session() {
    // Detaches the easy handle and frees the headers of a request that still runs, which must come
    // before the handles are cleaned up.
    End({});
    curl_easy_cleanup(_easy);
    curl_multi_cleanup(_multi);
}

void Session::Begin(const Request& request, BodySink sink) {
    _response = {};
    if (!IsWellFormed(request)) {
        // `_running` stays false, so the next `Advance` returns true and the caller finds this
        // error in the result.
        _response.error = "The request has a malformed method or header";
        return;
    }
    _sink = std::move(sink);
    Configure(request);
    curl_multi_add_handle(_multi, _easy);
    _running = true;
}

void Session::Configure(const Request& request) {
    // Clears the last request's options but not the open connections.
    curl_easy_reset(_easy);
    // libcurl may leave the buffer untouched on a failure, and an old text would then pass for
    // this request's.
    _errorText[0] = '\0';
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_easy, option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    set(CURLOPT_FORBID_REUSE, request.keepAlive ? 0L : 1L);
    set(CURLOPT_ERRORBUFFER, _errorText);
    set(CURLOPT_WRITEFUNCTION, &Session::Receive);
    set(CURLOPT_WRITEDATA, this);

    const bool expectsBody = request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    const bool sendsBody = request.body || expectsBody;
    if (sendsBody) {
        // The size must be set before the copy, which otherwise stops at the first zero byte. As
        // libcurl copies the bytes, this local may go.
        const std::string body = request.body.value_or("");
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    // Without this libcurl would wait for a body that the answer to a HEAD does not bring.
    if (request.method == "HEAD") set(CURLOPT_NOBODY, 1L);
    // The method that libcurl would choose anyway is left to it, so that a redirect may turn a POST into a GET.
    if (request.method != (sendsBody ? "POST" : "GET")) set(CURLOPT_CUSTOMREQUEST, request.method.c_str());

    // libcurl does not copy the list, so it lives in `_headers` until `End`.
    const auto add = [this](const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); };
    // To libcurl "Name;" is an empty header, and "Name:" removes one of its defaults.
    for (const auto& [name, value] : request.headers) add(value.empty() ? name + ';' : name + ": " + value);
    // These two take away defaults of libcurl: the form content type of a POST, and the wait for a
    // "100 Continue" before a large body.
    add("Content-Type:");
    add("Expect:");
    if (!request.keepAlive) add("Connection: close");
    set(CURLOPT_HTTPHEADER, _headers);
}

bool Session::Advance(std::chrono::milliseconds patience) {
    if (!_running) return true;

    int count = 0;
    CURLMcode code = curl_multi_poll(_multi, nullptr, 0, static_cast<int>(patience.count()), nullptr);
    if (code == CURLM_OK) code = curl_multi_perform(_multi, &count);
    if (code != CURLM_OK) {
        End(curl_multi_strerror(code));
    } else if (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const CURLcode result = message->data.result;
        // The error buffer is preferred because it is more specific than the general text for the
        // code.
        End(result == CURLE_OK ? "" : _errorText[0] != '\0' ? _errorText : curl_easy_strerror(result));
    }
    return !_running;
}

void Session::End(std::string error) {
    if (!std::exchange(_running, false)) return;
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
    // An error that `Receive` stored is the real cause, and stays in place of libcurl's report of
    // a failed write.
    if (_response.error.empty()) _response.error = std::move(error);

    curl_multi_remove_handle(_multi, _easy);
    curl_slist_free_all(std::exchange(_headers, nullptr));
    _sink = {};
}

std::size_t Session::Receive(char* bytes, std::size_t, std::size_t size, void* session) {
    auto& self = *static_cast<Session*>(session);
    try {
        if (self._sink) {
            self._sink({bytes, size});
        } else {
            self._response.body.append(bytes, size);
        }
        return size;
    } catch (const std::exception& error) {
        // An exception must not pass through libcurl's C code, so its text is kept and the return
        // value stops the transfer.
        self._response.error = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

}  // namespace Engine::Http
