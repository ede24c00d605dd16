/*
 * Runs one `Session` without blocking: the constructor begins the request, and `Poll` advances it
 * with no patience, so it never waits.
 */
#include "engine/net/Transfer.h"

#include "engine/net/Session.h"

namespace Engine::Http {

Transfer::Transfer(const Request& request) : _session(std::make_unique<Session>()) {
    _session->Begin(request);
}

Transfer::~Transfer() = default;

bool Transfer::Poll() {
    return _session->Advance(std::chrono::milliseconds(0));
}

const Response& Transfer::Result() const {
    return _session->Result();
}

}  // namespace Engine::Http
