#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// One object of each type, made on first use and destroyed in the reverse order of making. Any thread may ask.
class LaunchStore {
public:
    LaunchStore() = default;
    ~LaunchStore() { Clear(); }

    template <class T>
    T& Get() {
        static const std::size_t index = NewIndex();
        void* object = _slots[index].load(std::memory_order_acquire);
        if (!object) object = Make(index, []() -> std::shared_ptr<void> { return std::make_shared<T>(); });
        return *static_cast<T*>(object);
    }

    void Clear();

private:
    static constexpr std::size_t kCapacity = 256;

    struct Entry {
        std::size_t index;
        std::shared_ptr<void> object;
    };

    static std::size_t NewIndex();
    void* Make(std::size_t index, std::shared_ptr<void> (*make)());

    std::array<std::atomic<void*>, kCapacity> _slots{};
    std::recursive_mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace Engine
