#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace Game {

class IEntity;

/// The units and bricks on the field by their objects' instance ids, in the order in which they came. A loop that can
/// add or remove one, as any damage can, walks a copy of `Entries()`.
class EntityRegistry {
public:
    struct Entry {
        int id;
        std::shared_ptr<IEntity> entity;
    };

    /// False, and nothing changes, when the id is taken.
    bool Add(int id, std::shared_ptr<IEntity> entity);
    void Remove(int id);

    /// Null for an id that is not registered.
    std::shared_ptr<IEntity> Find(int id) const;
    bool Contains(int id) const { return _byId.contains(id); }
    int Count() const { return static_cast<int>(_entries.size()); }

    const std::vector<Entry>& Entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<int, std::shared_ptr<IEntity>> _byId;
};

}  // namespace Game
