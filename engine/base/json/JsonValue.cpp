/*
 * Holds a JSON value as a kind, a text and child vectors, and checks, converts and writes it.
 * Booleans and numbers live in `_text` just as they will be written, so `WriteTo` copies them out
 * and the number getters parse them on each call. Access by kind passes through `Require`, which
 * throws by way of `Fail` with the line of the value. `Find` and `Remove` skip that check and
 * simply find nothing in a value that is no object.
 */
#include "engine/base/json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/base/NumberText.h"

namespace Engine {
namespace {

std::string_view Describe(JsonValue::Kind kind) {
    // Indexed by the number of the kind, so the order must match `JsonValue::Kind`.
    constexpr std::string_view kNames[] = {"null", "true or false", "a number", "a string", "a list", "an object"};
    return kNames[static_cast<int>(kind)];
}

template <class Real>
std::string RealText(Real value) {
    constexpr Real kLargest = std::numeric_limits<Real>::max();
    // NaN is replaced before the clamp, whose comparisons cannot catch it.
    std::string text = NumberToText(std::isnan(value) ? 0 : std::clamp(value, -kLargest, kLargest));
    // A text with an exponent already reads as a real number, so "1e+20" is left alone while "1"
    // becomes "1.0".
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

/// The length of the multi-byte UTF-8 character that begins the text; 0 when it is malformed.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the length: from 0xC0 two bytes, from 0xE0 three, from 0xF0 four. A
    // continuation byte, 0x80 to 0xBF, cannot begin a character and gives 0.
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return 0;

    // Keeps the payload bits of the lead and adds six from each following byte: E2 82 AC gives
    // 0x2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // A character spelt with more bytes than it needs is malformed: C0 80 decodes to 0, below the
    // 0x80 at which two bytes begin.
    constexpr char32_t kLowestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < kLowestOfLength[length] || code > 0x10FFFF || isSurrogate ? 0 : length;
}

void WriteString(std::string_view text, std::string& out) {
    // The two strings run in parallel: a character found in the first is written as a backslash
    // and the character at the same position in the second.
    constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    out += '"';
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        std::size_t length = 1;
        if (const auto escape = kEscaped.find(text[0]); escape != std::string_view::npos) {
            out += {'\\', kEscapes[escape]};
        } else if (byte < 0x20) {
            out += fmt::format("\\u{:04x}", byte);
        } else if (byte < 0x80) {
            out += text[0];
        } else {
            // A malformed byte costs one replacement character and one step, so a cut-off E2 82 at
            // the end becomes two of them, and in mid-text reading resumes at the very next byte.
            length = CharacterLength(text);
            out += length > 0 ? text.substr(0, length) : "\uFFFD";
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    out += '"';
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
JsonValue::JsonValue(float value) : JsonValue(Kind::Number, RealText(value)) {}
JsonValue::JsonValue(double value) : JsonValue(Kind::Number, RealText(value)) {}
JsonValue::JsonValue(std::string text) : JsonValue(Kind::String, std::move(text)) {}
JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
// The source keeps its kind and line but loses its children, so it needs a new value before it is
// used again.
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Number(std::string text) {
    return {Kind::Number, std::move(text)};
}

JsonValue JsonValue::Array(std::vector<JsonValue> items) {
    JsonValue array(Kind::Array, {});
    array._items = std::move(items);
    return array;
}

JsonValue JsonValue::Object() {
    return {Kind::Object, {}};
}

JsonValue JsonValue::Object(std::vector<Member> members) {
    JsonValue object = Object();
    object._members = std::move(members);
    return object;
}

bool JsonValue::AsBool() const {
    Require(Kind::Bool);
    return _text == "true";
}

int JsonValue::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) Fail("the number is out of range");
    return static_cast<int>(value);
}

std::int64_t JsonValue::AsInt64() const {
    // Tried first because it does not go through a double, which skips whole numbers above 2^53.
    if (const auto value = ParseInt64(NumberText())) return *value;

    // "5.0" and "1e3" are whole too, as far as a double is exact.
    const double value = AsDouble();
    if (value != std::trunc(value)) Fail("expected a whole number");
    // Above 2^53 a double can stand for several whole numbers, so 1e300 is refused although it is
    // whole.
    if (std::abs(value) > 0x1p53) Fail("the number is out of range");
    return static_cast<std::int64_t>(value);
}

float JsonValue::AsFloat() const {
    const auto value = ParseFloat(NumberText());
    if (!value) Fail("the number is out of range");
    return *value;
}

double JsonValue::AsDouble() const {
    const auto value = ParseDouble(NumberText());
    if (!value) Fail("the number is out of range");
    return *value;
}

const std::string& JsonValue::NumberText() const {
    Require(Kind::Number);
    return _text;
}

const std::string& JsonValue::AsString() const {
    Require(Kind::String);
    return _text;
}

const std::vector<JsonValue>& JsonValue::Items() const {
    Require(Kind::Array);
    return _items;
}

void JsonValue::Append(JsonValue item) {
    Require(Kind::Array);
    _items.push_back(std::move(item));
}

const std::vector<JsonValue::Member>& JsonValue::Members() const {
    Require(Kind::Object);
    return _members;
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    const auto found = std::ranges::find(_members.rbegin(), _members.rend(), name, &Member::name);
    return found == _members.rend() ? nullptr : &found->value;
}

const JsonValue& JsonValue::At(std::string_view name) const {
    Require(Kind::Object);
    const JsonValue* value = Find(name);
    if (!value) Fail(fmt::format("\"{}\" is missing", name));
    return *value;
}

void JsonValue::Set(std::string_view name, JsonValue value) {
    Require(Kind::Object);
    // Changes the member that `Find` returns, in its old position. Earlier members of the same
    // name stay and are still written.
    if (const JsonValue* present = Find(name)) {
        *const_cast<JsonValue*>(present) = std::move(value);
    } else {
        _members.push_back({std::string(name), std::move(value)});
    }
}

bool JsonValue::Remove(std::string_view name) {
    // Takes out all members of the name; removing just the last would bring an earlier repeat to
    // light.
    return std::erase_if(_members, [&](const Member& member) { return member.name == name; }) > 0;
}

std::string JsonValue::Text() const {
    std::string text;
    WriteTo(text);
    return text;
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Numbers compare as text, so 1 and 1.0 differ, and members must stand in the same order. The
    // line is left out, so a parsed value can equal one made in code.
    return _kind == other._kind && _text == other._text && _items == other._items && _members == other._members;
}

void JsonValue::Require(Kind kind) const {
    // A boolean is named by its own text, as in "expected a number, found true".
    if (_kind != kind) Fail(fmt::format("expected {}, found {}", Describe(kind), IsBool() ? _text : Describe(_kind)));
}

void JsonValue::Fail(std::string reason) const {
    throw JsonError(_line > 0 ? fmt::format("line {}", _line) : "", std::move(reason));
}

void JsonValue::WriteTo(std::string& out) const {
    switch (_kind) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool:
        case Kind::Number: out += _text; break;
        case Kind::String: WriteString(_text, out); break;
        case Kind::Array:
            out += '[';
            for (const JsonValue& item : _items) {
                if (&item != &_items.front()) out += ',';
                item.WriteTo(out);
            }
            out += ']';
            break;
        case Kind::Object:
            out += '{';
            for (const Member& member : _members) {
                if (&member != &_members.front()) out += ',';
                WriteString(member.name, out);
                out += ':';
                member.value.WriteTo(out);
            }
            out += '}';
            break;
    }
}

}  // namespace Engine
