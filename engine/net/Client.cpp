/*
 * Runs each request to its end on the calling thread, over a session borrowed from a shared list
 * of idle ones. Send and Download differ only in where the body goes. The lock covers the list
 * alone, so requests on several threads overlap.
 */
#include "engine/net/Client.h"

#include <system_error>

#include "engine/net/Session.h"

namespace Engine::Http {
namespace {

constexpr std::chrono::milliseconds kAbortCheckInterval{50};

}  // namespace

Client::Client() = default;
Client::~Client() = default;

Response Client::Send(const Request& request) {
    return Run(request, nullptr);
}

Response Client::Download(const Request& request, const std::filesystem::path& destination) {
    try {
        FileReplacement file(destination);
        Response response = Run(request, &file);
        if (response.Succeeded()) file.Commit();
        return response;
    } catch (const std::system_error& error) {
        // Errors from opening or committing the file land here; one from a write does not, as
        // `Session::Receive` has already turned it into the response's error.
        return {.error = "Cannot write " + destination.string() + ": " + error.code().message()};
    }
}

Response Client::Run(const Request& request, FileReplacement* file) {
    std::unique_ptr<Session> session = TakeSession();
    Session::BodySink sink;
    if (file) sink = [file](std::string_view bytes) { file->Write(bytes); };

    session->Begin(request, std::move(sink));
    do {
        // Once ended, the session makes `Advance` return true without waiting, so an abort leaves
        // the loop at once.
        if (_aborted) session->End("The request was aborted");
    } while (!session->Advance(kAbortCheckInterval));
    Response response = std::move(session->Result());

    const std::scoped_lock lock(_mutex);
    _idleSessions.push_back(std::move(session));
    return response;
}

std::unique_ptr<Session> Client::TakeSession() {
    const std::scoped_lock lock(_mutex);
    if (_idleSessions.empty()) return std::make_unique<Session>();
    std::unique_ptr<Session> session = std::move(_idleSessions.back());
    _idleSessions.pop_back();
    return session;
}

}  // namespace Engine::Http
