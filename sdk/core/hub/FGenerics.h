#pragma once

#include <any>
#include <concepts>
#include <typeindex>
#include <vector>

#include "sdk/core/hub/BaseGameObj.h"
#include "sdk/core/support/Quietly.h"

namespace Zorbe {

/// Service discovery: one instance of every registered class that implements an interface. Classes join by a call
/// rather than from static initialisers, which a linker may drop from a static library and runs in no fixed order.
/// Main thread only.
class FGenerics {
public:
    /// Makes the class known for this launch, under those of the library's service interfaces that it implements and
    /// under any others named. The hub discovers its services when it wakes, so register them before that.
    template <std::default_initializable Class, class... OtherInterfaces>
    static void Register() {
        Add<Class, IPioneerService, ITerminalService, IZorbeInit, OtherInterfaces...>(Entries());
    }

    /// In the order of registration, the library's own classes first. Plain objects are new; a component is the hub
    /// object's one. A class whose instance cannot be made is left out.
    template <class T>
    static std::vector<Discovered<T>> GetInstances() {
        std::vector<Discovered<T>> instances;
        // A copy, because a constructor may register more.
        for (const Entry& entry : std::vector(Entries())) {
            if (entry.interface != typeid(T)) continue;
            Quietly([&] { instances.push_back(std::any_cast<Discovered<T>>(GetInstance(entry))); });
        }
        return instances;
    }

private:
    struct Entry {
        std::type_index type;
        std::type_index interface;
        /// Gives a `Discovered` of the interface, or nothing.
        std::any (*make)();

        bool operator==(const Entry& other) const { return type == other.type && interface == other.interface; }
    };
    struct Registry;

    template <class Class, class Interface>
    static std::any Make() {
        if constexpr (std::derived_from<Class, Component>) {
            Component& component = BaseGameObj::Instance().AddIfNotExist<Class>();
            return component.Object().IsBeingDestroyed() ? std::any() : Discovered<Interface>(component);
        } else {
            return Discovered<Interface>(std::make_shared<Class>());
        }
    }

    template <class Class, class Interface, class... Rest>
    static void Add(std::vector<Entry>& entries) {
        if constexpr (std::derived_from<Class, Interface>) {
            const Entry entry{typeid(Class), typeid(Interface), &Make<Class, Interface>};
            if (std::ranges::find(entries, entry) == entries.end()) entries.push_back(entry);
        }
        if constexpr (sizeof...(Rest) > 0) Add<Class, Rest...>(entries);
    }

    static std::vector<Entry>& Entries();
    /// Throws `ZorbeSdkException` when no instance comes of it.
    static std::any GetInstance(const Entry& entry);
};

}  // namespace Zorbe
