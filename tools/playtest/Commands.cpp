/*
 * Turns a command's name and words into an `Action`. `kCommands` maps each name to a parser, which
 * reads the arguments at once, so that a malformed one throws before the session is touched. The
 * action keeps the values it was given and does its work when it is called later. Most are made by
 * `Call` and leave the answer alone, while `ui`, `state` and `bot` write to it.
 */
#include "tools/playtest/Commands.h"

#include <map>

#include "engine/base/EnumNames.h"
#include "tools/playtest/GameState.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/bot/Bot.h"

namespace Playtest {
namespace {

using Parser = Action (*)(Arguments&);

/// An action that calls the function on the session with these values, and adds nothing to the answer.
template <class Function, class... Values>
Action Call(Function function, Values... values) {
    // The values are copied into the action, because it may run after the parser has returned.
    // `std::invoke` takes members of `Session` as well as free functions whose first parameter is
    // the session, such as `CheckVisibility`.
    return [=](Session& session, JsonValue&) { std::invoke(function, session, values...); };
}

/// For a command of a target and then seconds, which must be read in that order.
Action Timed(void (Session::*operation)(const Target&, double), Arguments& arguments, std::optional<double> fallback) {
    // C++ does not fix the order in which a call's arguments are evaluated, so the target is read
    // in a statement of its own. `until Play` then falls back to the default patience, while `hold
    // Play` has no fallback and throws for the missing seconds.
    const Target target = arguments.NextTarget();
    return Call(operation, target, fallback && arguments.IsEmpty() ? *fallback : arguments.Seconds());
}

Action Swipe(Arguments& arguments) {
    // Read first for the same reason: otherwise the ends of the drag could be swapped.
    const Vec2 from = arguments.Point();
    return Call(&Session::Drag, from, arguments.Point());
}

Action Shot(Arguments& arguments) {
    // `Rest` does not throw on an empty line as `Word` does, so the check is made here. It is used
    // for the name so that a path may contain spaces, and the path object keeps its own copy of
    // the text.
    if (arguments.IsEmpty()) throw Failure("a file name is missing");
    return Call(&Session::Screenshot, std::filesystem::path(arguments.Rest()));
}

void CheckVisibility(const Session& session, const Target& target, bool expected) {
    if (session.IsVisible(target) == expected) return;
    throw Failure(target.ToString() + (expected ? " is not visible" : " is visible"));
}

// The rectangle is written as x, y, width and height, each rounded to a whole number by itself.
// Text and interactability are left out, not set to null, when the sight has none.
JsonValue Describe(const Sight& sight) {
    const Vec2 size = sight.rect.Size();
    JsonValue rect = JsonValue::Array();
    for (const float value : {sight.rect.min.x, sight.rect.min.y, size.x, size.y}) rect.Append(std::lround(value));

    JsonValue item = JsonValue::Object({{"path", sight.object->Path()}, {"rect", rect}});
    if (sight.text) item.Set("text", *sight.text);
    if (sight.interactable) item.Set("interactable", *sight.interactable);
    return item;
}

void AnswerUi(Session& session, JsonValue& answer) {
    JsonValue items = JsonValue::Array();
    for (const Sight& sight : session.ListUi()) items.Append(Describe(sight));
    answer.Set("items", std::move(items));
}

// Copies the members one by one so that they stand beside `ok` in the answer and not in an object
// of their own.
void AnswerState(Session& session, JsonValue& answer) {
    const JsonValue state = DescribeState(session);
    for (const auto& [name, value] : state.Members()) answer.Set(name, value);
}

// The ally's name is optional. An unknown name, or a type that is not an ally, is refused during
// parsing, before the bot has played at all.
Action PlayByBot(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    std::optional<Game::EntityUnitType> favourite;
    if (!arguments.IsEmpty()) {
        const std::string_view name = arguments.Word();
        favourite = ParseEnum<Game::EntityUnitType>(name);
        if (!favourite || !Game::IsAllyType(*favourite)) throw Failure(fmt::format("{} is no ally type", name));
    }
    return [=](Session& session, JsonValue& answer) {
        JsonValue runs = JsonValue::Array();
        for (const RunRecord& run : RunBot(session, seconds, favourite)) runs.Append(run.ToJson());
        answer.Set("runs", std::move(runs));
    };
}

// The lambdas capture nothing, which lets them convert to the plain function pointer `Parser`.
// What a command needs must therefore come from its arguments.
const std::map<std::string_view, Parser> kCommands = {
    {"wait", [](Arguments& words) { return Call(&Session::Wait, words.Seconds()); }},
    {"until", [](Arguments& words) { return Timed(&Session::WaitUntil, words, Session::kDefaultPatience); }},
    {"expect", [](Arguments& words) { return Call(CheckVisibility, words.NextTarget(), true); }},
    {"absent", [](Arguments& words) { return Call(CheckVisibility, words.NextTarget(), false); }},
    {"tap", [](Arguments& words) { return Call(&Session::Tap, words.NextTarget()); }},
    {"hold", [](Arguments& words) { return Timed(&Session::Hold, words, std::nullopt); }},
    {"drag", Swipe},
    {"type", [](Arguments& words) { return Call(&Session::Type, std::string(words.Rest())); }},
    {"ui", [](Arguments&) { return Action(AnswerUi); }},
    {"state", [](Arguments&) { return Action(AnswerState); }},
    {"shot", Shot},
    {"pause", [](Arguments&) { return Call(&Session::Pause); }},
    {"resume", [](Arguments&) { return Call(&Session::Resume); }},
    {"quit", [](Arguments&) { return Call(&Session::Quit); }},
    {"bot", PlayByBot},
    {"monkey", [](Arguments& words) { return Call(RunMonkey, words.Seconds()); }},
};

}  // namespace

// Words left over are not noticed here. The caller has to call `End` before it runs the action.
Action ParseCommand(std::string_view name, Arguments& arguments) {
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure(fmt::format("unknown command {}", name));
    return command->second(arguments);
}

}  // namespace Playtest
