#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json/JsonError.h"

namespace Engine {

/// A JSON document or a piece of one. Objects keep their members in order and numbers keep their own text, so that
/// nothing is lost between reading and writing. Asking a value for a kind that it is not throws `JsonError`.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Array, Object };
    struct Member;

    static constexpr int kMaxDepth = 64;

    /// Throws `JsonError` with the line and column of the fault. A leading byte-order mark is passed over.
    static JsonValue Parse(std::string_view text);

    JsonValue();
    JsonValue(std::same_as<bool> auto value) : JsonValue(Kind::Bool, value ? "true" : "false") {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value) : JsonValue(Kind::Number, std::to_string(value)) {}
    /// The shortest text that reads back the same, "1.0" for 1. JSON has no others, so NaN becomes 0 and an infinity
    /// the largest finite value.
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(std::string text);
    JsonValue(std::string_view text);
    JsonValue(const char* text);
    /// `text` must be a JSON number.
    static JsonValue Number(std::string text);
    static JsonValue Array(std::vector<JsonValue> items = {});
    static JsonValue Object();
    static JsonValue Object(std::vector<Member> members);

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }
    /// The line of the parsed text on which the value begins; 0 for a value made in code.
    int Line() const { return _line; }

    bool AsBool() const;
    /// These throw for a number that is out of range, and the first two for one with a fraction.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& NumberText() const;
    const std::string& AsString() const;

    const std::vector<JsonValue>& Items() const;
    void Append(JsonValue item);

    /// In order, and with repeated names if the text had them.
    const std::vector<Member>& Members() const;
    /// The last member of that name; null when there is none or this is no object.
    const JsonValue* Find(std::string_view name) const;
    /// Like `Find`, but throws when there is none.
    const JsonValue& At(std::string_view name) const;
    /// Replaces the member's value, or adds the member at the end.
    void Set(std::string_view name, JsonValue value);
    bool Remove(std::string_view name);

    /// The compact JSON text. Bytes that are not UTF-8 are written as U+FFFD, so it can always be parsed again.
    std::string Text() const;

    /// Whether both would be written as the same text.
    bool operator==(const JsonValue& other) const;

private:
    friend class JsonParser;

    JsonValue(Kind kind, std::string text);
    void Require(Kind kind) const;
    [[noreturn]] void Fail(std::string reason) const;
    void WriteTo(std::string& out) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::string _text;
    std::vector<JsonValue> _items;
    std::vector<Member> _members;
};

struct JsonValue::Member {
    std::string name;
    JsonValue value;

    bool operator==(const Member&) const = default;
};

}  // namespace Engine
