#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Game {

/// The value that goes with an event, and its type. A small plain value is copied; any other is only referred to, so
/// a payload must not be kept beyond the dispatch that it is made for.
class Payload {
public:
    /// No value.
    constexpr Payload() = default;
    constexpr Payload(std::nullptr_t) {}

    template <class T>
    Payload(const T& value) : _type(&typeid(T)) {
        static_assert(!std::is_array_v<T> && !std::is_same_v<T, const char*> && !std::is_same_v<T, std::string_view>,
                      "Send a text as a std::string and an array as a std::array");
        if constexpr (kIsCopied<T>) {
            new (_copy) T(value);
        } else {
            _reference = &value;
        }
    }

    bool IsEmpty() const { return _type == nullptr; }

    /// Whether it holds exactly this type.
    template <class T>
    bool Is() const {
        return _type && *_type == typeid(T);
    }

    /// Throws `std::invalid_argument` when it holds anything else.
    template <class T>
    const T& As() const {
        if (!Is<T>()) FailAs(typeid(T));
        if constexpr (kIsCopied<T>) {
            return *std::launder(reinterpret_cast<const T*>(_copy));
        } else {
            return *static_cast<const T*>(_reference);
        }
    }

    /// The text of a flag, number, enumerator or text; the type's name for any other value, and empty for none.
    std::string ToString() const;

private:
    static constexpr std::size_t kCopySize = 32;

    template <class T>
    static constexpr bool kIsCopied = std::is_trivially_copyable_v<T> && sizeof(T) <= kCopySize &&
                                      alignof(T) <= alignof(void*);

    [[noreturn]] void FailAs(const std::type_info& wanted) const;

    const std::type_info* _type = nullptr;
    const void* _reference = nullptr;
    alignas(void*) std::byte _copy[kCopySize]{};
};

/// For the events that carry nothing.
inline constexpr Payload kNoPayload;

}  // namespace Game
