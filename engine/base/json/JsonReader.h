#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json/JsonForm.h"
#include "engine/base/json/JsonValue.h"

namespace Engine {

struct JsonReadOptions {
    /// For hand-written data: unknown or repeated keys, unknown enumerators and null entries are errors.
    bool strict = false;
    /// A pointer to whatever forms need to resolve references; see `JsonReader::Context`.
    std::any context;
};

/// Where the member of one name goes: into a variable, or to a function that takes the member's reader. It refers to
/// its arguments, so it is only made in the call to `JsonReader::ReadFields`.
class JsonField {
public:
    template <class T>
    requires(!std::invocable<T&, const JsonReader&>) JsonField(std::string_view name, T& variable)
        : _name(name), _target(&variable), _read([](const JsonReader& json, const void* target) {
              JsonForm<T>::Read(json, *static_cast<T*>(const_cast<void*>(target)));
          }) {}

    template <std::invocable<const JsonReader&> Function>
    JsonField(std::string_view name, const Function& function)
        : _name(name),
          _target(&function),
          _read([](const JsonReader& json, const void* target) { (*static_cast<const Function*>(target))(json); }) {}

private:
    friend class JsonReader;

    std::string_view _name;
    const void* _target;
    void (*_read)(const JsonReader&, const void*);
};

/// One value of a document that is being read, with the options and the path to it, so that every error names its
/// place. It refers to the document, the options and the reader it came from, and must not outlive them.
class JsonReader {
public:
    JsonReader(const JsonValue& value, const JsonReadOptions& options) : _value(&value), _options(&options) {}

    const JsonValue& Value() const { return *_value; }
    bool IsNull() const { return _value->IsNull(); }
    bool IsStrict() const { return _options->strict; }
    /// The name under which this value stands in its object.
    std::string_view Key() const { return _key; }
    /// Like "line 12, units[2].price".
    std::string Place() const;
    /// Throws a `JsonError` for this place.
    [[noreturn]] void Fail(std::string reason) const;

    /// The context of the options, which must have been given as a `T*`.
    template <class T>
    T& Context() const {
        T* const* context = std::any_cast<T*>(&_options->context);
        if (!context) Fail("this value cannot be read here");
        return **context;
    }

    /// Reads the value into an existing one.
    template <class T>
    void Read(T& value) const {
        JsonForm<T>::Read(*this, value);
    }
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    /// The readers of an array's items and of an object's members; none for null, an error for any other kind.
    std::vector<JsonReader> Items() const;
    std::vector<JsonReader> Members() const;
    /// Hands each member, in the order of the text, to the field of its name. Others are ignored unless strict.
    void ReadFields(std::initializer_list<JsonField> fields) const { ReadFields(std::span(fields)); }
    void ReadFields(std::span<const JsonField> fields) const;

    /// The value as one of the basic types, with errors that name this place.
    bool Bool() const;
    std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
    float Float() const;
    double Double() const;
    const std::string& NumberText() const;
    const std::string& String() const;

private:
    std::string Path() const;

    const JsonValue* _value;
    const JsonReadOptions* _options;
    const JsonReader* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
};

}  // namespace Engine
