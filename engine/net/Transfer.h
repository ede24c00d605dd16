#pragma once

#include <memory>

#include "engine/net/Http.h"

namespace Engine::Http {

class Session;

/// One request that never blocks: its owner polls it, typically once a frame. Destroying it abandons the request.
class Transfer {
public:
    explicit Transfer(const Request& request);
    ~Transfer();

    /// Does whatever work is ready, and says whether the request has ended.
    bool Poll();
    /// Final once `Poll` has given true.
    const Response& Result() const;

private:
    std::unique_ptr<Session> _session;
};

}  // namespace Engine::Http
