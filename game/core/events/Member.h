#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/core/events/Payload.h"

namespace Game {

class Member;

/// A component whose fields and properties can be found by name, as `EventDataBinder` needs.
///
///     std::vector<Member> Counter::Members() const {
///         return {Member::Field("_count", &Counter::_count),
///                 Member::Property("Label", &Counter::Label, &Counter::SetLabel)};
///     }
class Bindable {
public:
    virtual ~Bindable() = default;
    virtual std::vector<Member> Members() const = 0;
};

/// Reads and writes one named field or property of a `Bindable` class.
class Member {
public:
    enum class Kind { FIELD, PROPERTY };

    template <class Owner, class Value>
    static Member Field(std::string name, Value Owner::*field) {
        Member member = Readable<Owner>(Kind::FIELD, std::move(name), field);
        member._set = [field](Bindable& target, const Payload& value) {
            dynamic_cast<Owner&>(target).*field = value.As<Value>();
        };
        return member;
    }
    template <class Owner, class Result>
    static Member Property(std::string name, Result (Owner::*getter)() const) {
        return Readable<Owner>(Kind::PROPERTY, std::move(name), getter);
    }
    template <class Owner, class Result, class Parameter>
    static Member Property(std::string name, Result (Owner::*getter)() const, void (Owner::*setter)(Parameter)) {
        Member member = Property(std::move(name), getter);
        member._set = [setter](Bindable& target, const Payload& value) {
            (dynamic_cast<Owner&>(target).*setter)(value.As<std::remove_cvref_t<Result>>());
        };
        return member;
    }

    /// Finds the member in the class of `owner`, a field before a property. Throws `std::invalid_argument` when there
    /// is none, or when it must be writable and is not.
    template <class Object>
    Member(const Object& owner, std::string_view name, bool writable)
        : Member(Find(dynamic_cast<const Bindable*>(&owner), typeid(owner), name, writable)) {}

    /// Throws for a value of another type than the member's.
    void SetValue(Bindable& target, const Payload& value) const { _set(target, value); }
    std::any GetValue(const Bindable& target) const { return _get(target); }
    const std::type_info& NodeType() const { return *_valueType; }
    std::string ToString() const;

    Kind type = Kind::FIELD;

private:
    Member() = default;

    template <class Owner, class Getter>
    static Member Readable(Kind kind, std::string name, Getter getter) {
        Member member;
        member.type = kind;
        member._name = std::move(name);
        member._valueType = &typeid(std::invoke_result_t<Getter, const Owner&>);
        member._get = [getter](const Bindable& target) {
            return std::any(std::invoke(getter, dynamic_cast<const Owner&>(target)));
        };
        return member;
    }

    static Member Find(const Bindable* owner, const std::type_info& ownerType, std::string_view name, bool writable);

    std::string _name;
    const std::type_info* _valueType = nullptr;
    std::function<std::any(const Bindable&)> _get;
    /// Empty for a property without a setter.
    std::function<void(Bindable&, const Payload&)> _set;
};

}  // namespace Game
