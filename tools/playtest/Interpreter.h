#pragma once

#include <iosfwd>

#include "engine/base/json/JsonValue.h"
#include "tools/playtest/Session.h"

namespace Playtest {

/// Carries out command lines on a session, and answers each command with a line of JSON.
class Interpreter {
public:
    /// What ended a script early.
    struct Stop {
        int line;
        std::string reason;
    };

    explicit Interpreter(Session& session) : _session(session) {}

    /// `{"ok":true,...}` or `{"ok":false,"error":...}`; nothing for a line without a command.
    std::optional<JsonValue> Execute(std::string_view line);
    /// Goes on whatever fails, until `quit`, `crash` or the end of the input.
    void Converse(std::istream& input, std::ostream& output);
    /// The same, but stops at the first command that fails or logs an error.
    std::optional<Stop> RunScript(std::istream& input, std::ostream& output);

    /// `crash` was given. Carrying it out is left to the caller, so that the answer gets out first.
    bool WantsCrash() const { return _wantsCrash; }

private:
    bool HasEnded() const { return _wantsCrash || _session.HasQuit(); }

    Session& _session;
    bool _wantsCrash = false;
};

}  // namespace Playtest
