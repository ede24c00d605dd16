#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/base/json/Json.h"
#include "sdk/Namespace.h"

namespace Zorbe {

/// Root of a family of described records that are held by `std::shared_ptr` to a base class and keep their own class
/// through JSON. Each subclass is made known with `JsonUtil::RegisterSubclass`.
class IJsonPolymorphic {
public:
    virtual ~IJsonPolymorphic() = default;
};

struct JsonSettings {
    enum class TypeNames {
        /// Neither written nor heeded.
        None,
        /// An object of another class than its holder declares begins with "$type"; the top-level one never does.
        Auto
    };

    TypeNames typeNames = TypeNames::Auto;
};

/// Values to JSON text and back. Errors are thrown as `JsonError`. Any thread may use it.
class JsonUtil {
public:
    static constexpr JsonSettings Settings{};

    template <class T>
    static std::string ToJson(const T& obj, const JsonSettings& settings = Settings) {
        JsonValue json = WriteTopLevel(obj);
        if (settings.typeNames == JsonSettings::TypeNames::None) json = WithoutTypeNames(json);
        return json.Text();
    }

    template <class T>
    static T FromJson(std::string_view text, const JsonSettings& settings = Settings) {
        return FromJsonText<T>(text, {.context = &settings});
    }

    /// Lets a `Subclass` stand where a `Declared` is held. A stored text can create no other class.
    template <std::derived_from<IJsonPolymorphic> Declared, std::derived_from<Declared> Subclass>
    static void RegisterSubclass(const std::string& fullName, const std::string& moduleName) {
        Register({typeid(Declared), typeid(Subclass), fullName + ", " + moduleName,
                  [](const IJsonPolymorphic& object) { return Engine::ToJson(dynamic_cast<const Subclass&>(object)); },
                  [](const JsonReader& json) -> std::shared_ptr<IJsonPolymorphic> {
                      auto object = std::make_shared<Subclass>();
                      json.Read(*object);
                      return object;
                  }});
    }

private:
    template <class>
    friend struct Engine::JsonForm;

    struct Registration {
        std::type_index declared;
        std::type_index type;
        std::string name;
        JsonValue (*write)(const IJsonPolymorphic&);
        std::shared_ptr<IJsonPolymorphic> (*read)(const JsonReader&);
    };

    template <class T>
    static JsonValue WriteTopLevel(const T& value) {
        if constexpr (std::derived_from<T, IJsonPolymorphic>) {
            if (typeid(value) != typeid(T)) return WriteSubclass(typeid(T), value, false);
        }
        return Engine::ToJson(value);
    }
    template <class T>
    static JsonValue WriteTopLevel(const std::shared_ptr<T>& pointer) {
        return pointer ? WriteTopLevel(*pointer) : JsonValue();
    }

    static void Register(Registration registration);
    static std::vector<Registration> Registrations();
    static JsonValue WriteSubclass(std::type_index declared, const IJsonPolymorphic& object, bool withTypeName);
    /// Null when the value names no class, or names are not heeded.
    static std::shared_ptr<IJsonPolymorphic> ReadSubclass(std::type_index declared, const JsonReader& json);
    static JsonValue WithoutTypeNames(const JsonValue& json);
};

}  // namespace Zorbe

namespace Engine {

template <std::derived_from<Zorbe::IJsonPolymorphic> T>
struct JsonForm<std::shared_ptr<T>> {
    static JsonValue Write(const std::shared_ptr<T>& pointer) {
        if (!pointer) return {};
        const T& object = *pointer;
        return typeid(object) == typeid(T) ? ToJson(object) : Zorbe::JsonUtil::WriteSubclass(typeid(T), object, true);
    }

    static void Read(const JsonReader& json, std::shared_ptr<T>& pointer) {
        if (json.IsNull()) {
            pointer.reset();
        } else if (const auto object = Zorbe::JsonUtil::ReadSubclass(typeid(T), json)) {
            pointer = std::dynamic_pointer_cast<T>(object);
        } else if constexpr (std::is_abstract_v<T>) {
            json.Fail("the object does not name its class");
        } else {
            JsonDetail::PointerForm<std::shared_ptr<T>, T>::Read(json, pointer);
        }
    }
};

}  // namespace Engine
