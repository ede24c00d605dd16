#include "game/core/run/EntityRegistry.h"

namespace Game {

bool EntityRegistry::Add(int id, std::shared_ptr<IEntity> entity) {
    if (!_byId.emplace(id, entity).second) return false;
    _entries.push_back({id, std::move(entity)});
    return true;
}

void EntityRegistry::Remove(int id) {
    // The entity may go with the last pointer to it, and must find the registry in order when it does.
    const auto removed = _byId.extract(id);
    if (removed) std::erase_if(_entries, [id](const Entry& entry) { return entry.id == id; });
}

std::shared_ptr<IEntity> EntityRegistry::Find(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

}  // namespace Game
