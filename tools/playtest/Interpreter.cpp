/*
 * Runs lines of text as commands and answers in JSON. `Execute` does one line and turns an
 * exception into a refusal, so neither loop has to catch it. `Converse` and `RunScript` differ in
 * what they do after a refusal, and both stop once `HasEnded` is true.
 */
#include "tools/playtest/Interpreter.h"

#include <istream>
#include <ostream>

#include "tools/playtest/Commands.h"

namespace Playtest {
namespace {

JsonValue Refusal(std::string reason) {
    return JsonValue::Object({{"ok", false}, {"error", std::move(reason)}});
}

void Send(const JsonValue& answer, std::ostream& output) {
    // `std::endl` also flushes, so a program that waits for the answer at the other end of a pipe
    // gets it at once.
    output << answer.Text() << std::endl;
}

}  // namespace

std::optional<JsonValue> Interpreter::Execute(std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty()) return std::nullopt;
    try {
        const std::string_view name = arguments.Word();
        const Action crash = [this](Session&, JsonValue&) { _wantsCrash = true; };
        const Action action = name == "crash" ? crash : ParseCommand(name, arguments);
        // Comes before the action runs, so a line with a word too many is refused without any
        // effect. `crash now` does not set the flag.
        arguments.End();
        JsonValue answer = JsonValue::Object({{"ok", true}});
        action(_session, answer);
        return answer;
    } catch (const std::exception& error) {
        return Refusal(error.what());
    }
}

void Interpreter::Converse(std::istream& input, std::ostream& output) {
    // The end is tested before the read, or the loop would wait for one more line after `quit`.
    for (std::string line; !HasEnded() && std::getline(input, line);) {
        if (const auto answer = Execute(line)) Send(*answer, output);
    }
}

std::optional<Interpreter::Stop> Interpreter::RunScript(std::istream& input, std::ostream& output) {
    int number = 0;
    for (std::string line; !HasEnded() && std::getline(input, line);) {
        // Blank lines and comments count too, so the number matches the script's own lines, from
        // 1.
        ++number;
        const std::size_t errorsBefore = _session.Errors().size();
        auto answer = Execute(line);
        if (!answer) continue;
        // A command can succeed and still log an error. The first new one then replaces the
        // answer.
        if (const auto errors = _session.Errors(); errors.size() > errorsBefore) {
            answer = Refusal("logged: " + errors[errorsBefore]);
        }
        if (const JsonValue* error = answer->Find("error")) {
            const Stop stop{number, error->AsString()};
            answer->Set("line", number);
            Send(*answer, output);
            return stop;
        }
        Send(*answer, output);
    }
    return std::nullopt;
}

}  // namespace Playtest
