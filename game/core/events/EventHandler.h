#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/base/Handle.h"
#include "game/core/Prelude.h"
#include "game/core/util/TypeName.h"

namespace Game {

/// A member function of one object, to be called with an event's key and data. The function takes nothing, the data as
/// the type that it holds, or both key and data. Handlers are equal when object and function are.
template <class Key, class Data>
class EventHandler {
public:
    template <std::derived_from<Tracked> Owner, class Class, class Function>
    EventHandler(Owner* owner, Function Class::*method)
        : _owner(owner), _object(static_cast<Class*>(owner)), _class(&typeid(Class)), _call(&Call<Class, Function>) {
        static_assert(sizeof(method) <= sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
    }

    /// The object is gone, and calling does nothing.
    bool IsExpired() const { return _owner.IsExpired(); }
    bool BelongsTo(const Tracked* owner) const { return _owner.Get() == owner; }

    void operator()(Key key, const Data& data) const {
        if (!IsExpired()) _call(*this, key, data);
    }

    bool operator==(const EventHandler& other) const {
        return _owner.Get() == other._owner.Get() && _method == other._method;
    }

    std::string ToString() const { return "handler of " + TypeName(*_class); }

private:
    // Only declared: they name the type that a function of one parameter takes.
    template <class Result, class Parameter>
    static std::remove_cvref_t<Parameter> ParameterOf(std::type_identity<Result(Parameter)>);
    template <class Result, class Parameter>
    static std::remove_cvref_t<Parameter> ParameterOf(std::type_identity<Result(Parameter) const>);

    template <class Class, class Function>
    static void Call(const EventHandler& handler, Key key, const Data& data) {
        Function Class::*method;
        std::memcpy(&method, handler._method.data(), sizeof(method));
        Class& object = *static_cast<Class*>(handler._object);
        if constexpr (std::invocable<decltype(method), Class&>) {
            (object.*method)();
        } else if constexpr (std::invocable<decltype(method), Class&, Key, const Data&>) {
            (object.*method)(key, data);
        } else {
            (object.*method)(data.template As<decltype(ParameterOf(std::type_identity<Function>()))>());
        }
    }

    Handle<const Tracked> _owner;
    void* _object;
    const std::type_info* _class;
    void (*_call)(const EventHandler&, Key, const Data&);
    std::array<std::byte, 2 * sizeof(void*)> _method{};
};

}  // namespace Game
