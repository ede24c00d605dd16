#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/FileReplacement.h"
#include "engine/net/Http.h"

namespace Engine::Http {

class Session;

/// Makes requests that block the calling thread, and keeps their connections for later ones. Safe from any thread.
class Client {
public:
    Client();
    ~Client();

    Response Send(const Request& request);
    /// Streams the body into a file, which is replaced only when the response succeeds.
    Response Download(const Request& request, const std::filesystem::path& destination);

    /// Fails every running and later request, so that their threads can be joined.
    void Abort() { _aborted = true; }

private:
    Response Run(const Request& request, FileReplacement* file);
    std::unique_ptr<Session> TakeSession();

    std::atomic<bool> _aborted = false;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Session>> _idleSessions;
};

}  // namespace Engine::Http
