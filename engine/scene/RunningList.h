#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// The components that a system works on, in the order in which they joined. Joining and leaving take constant time and
/// are safe during a walk. Each member keeps its own place in a field, whose address it hands in.
template <class T>
class RunningList {
public:
    void Add(T& member, std::size_t& place) {
        if (_walks == 0 && _gaps > _entries.size() / 2) CloseGaps();
        place = _entries.size();
        _entries.push_back({&member, &place});
    }

    void Remove(std::size_t place) {
        _entries[place].member = nullptr;
        ++_gaps;
    }

    /// Leaves out those that join on the way. `visit` must not throw.
    template <class Visit>
    void ForEach(Visit visit) {
        if (_walks == 0 && _gaps > 0) CloseGaps();
        ++_walks;
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (T* member = _entries[i].member) visit(*member);
        }
        --_walks;
    }

private:
    struct Entry {
        T* member;
        std::size_t* place;
    };

    void CloseGaps() {
        std::erase_if(_entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < _entries.size(); ++i) *_entries[i].place = i;
        _gaps = 0;
    }

    std::vector<Entry> _entries;
    std::size_t _gaps = 0;
    int _walks = 0;
};

}  // namespace Engine
