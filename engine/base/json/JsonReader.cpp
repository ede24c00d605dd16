/*
 * Walks a parsed document while remembering the way to each value, so that errors can name it.
 * `Items` and `Members` make child readers that point back to their parent, and `Path` follows
 * those pointers up to the root. The typed getters go through `Access`, which turns an error of
 * `JsonValue` into one with the full place.
 */
#include "engine/base/json/JsonReader.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

namespace Engine {
namespace {

/// Calls one of the value's accessors, adding the path to its error.
template <class Accessor>
decltype(auto) Access(const JsonReader& reader, Accessor accessor) {
    try {
        return std::invoke(accessor, reader.Value());
    } catch (const JsonError& error) {
        // Only the reason is taken over, because `Fail` adds the line itself and the message would
        // otherwise carry it twice.
        reader.Fail(error.Reason());
    }
}

}  // namespace

std::string JsonReader::Place() const {
    const std::string path = Path();
    if (_value->Line() == 0) return path;
    return fmt::format("line {}{}{}", _value->Line(), path.empty() ? "" : ", ", path);
}

std::string JsonReader::Path() const {
    if (!_parent) return {};
    // For units[2].price the nested calls build "units", then "units[2]", then the whole path,
    // each level adding its own step.
    const std::string above = _parent->Path();
    if (_parent->_value->IsArray()) return fmt::format("{}[{}]", above, _index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", _key);
}

void JsonReader::Fail(std::string reason) const {
    throw JsonError(Place(), std::move(reason));
}

std::vector<JsonReader> JsonReader::Items() const {
    std::vector<JsonReader> readers;
    if (IsNull()) return readers;
    for (const JsonValue& item : Access(*this, &JsonValue::Items)) {
        JsonReader& reader = readers.emplace_back(item, *_options);
        // The child points at this very object, so this reader must stay where it is while the
        // child is in use.
        reader._parent = this;
        reader._index = readers.size() - 1;
    }
    return readers;
}

std::vector<JsonReader> JsonReader::Members() const {
    std::vector<JsonReader> readers;
    if (IsNull()) return readers;
    for (const auto& [name, value] : Access(*this, &JsonValue::Members)) {
        JsonReader& reader = readers.emplace_back(value, *_options);
        reader._parent = this;
        reader._key = name;
        // `Find` returns the last member of a name, so an earlier one has a different address: in
        // {"a":1,"a":2} the first "a" is reported.
        if (IsStrict() && _value->Find(name) != &value) reader.Fail("the key is repeated");
    }
    return readers;
}

void JsonReader::ReadFields(std::span<const JsonField> fields) const {
    for (const JsonReader& member : Members()) {
        // A repeated key is read again at each occurrence, the last one last. A field whose member
        // is absent is left untouched.
        const auto field = std::ranges::find(fields, member._key, &JsonField::_name);
        if (field != fields.end()) {
            field->_read(member, field->_target);
        } else if (IsStrict()) {
            member.Fail("unknown key");
        }
    }
}

bool JsonReader::Bool() const {
    return Access(*this, &JsonValue::AsBool);
}

std::int64_t JsonReader::Integer(std::int64_t lowest, std::int64_t highest) const {
    const std::int64_t value = Access(*this, &JsonValue::AsInt64);
    if (value < lowest || value > highest) Fail(fmt::format("expected a number from {} to {}", lowest, highest));
    return value;
}

float JsonReader::Float() const {
    return Access(*this, &JsonValue::AsFloat);
}

double JsonReader::Double() const {
    return Access(*this, &JsonValue::AsDouble);
}

const std::string& JsonReader::NumberText() const {
    return Access(*this, &JsonValue::NumberText);
}

const std::string& JsonReader::String() const {
    return Access(*this, &JsonValue::AsString);
}

}  // namespace Engine
