#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/core/Prelude.h"

namespace Game::ObjectPooling {

/// A limited stock of spare objects, all made from `prefab`. The one that has waited longest is used next.
template <class T>
class ObjectPool : public Component {
public:
    virtual void Init(int size) { _size = size; }
    int GetCount() const { return static_cast<int>(_pool.size()); }
    int GetSize() const { return _size; }

    /// False when the pool is full.
    bool Add(T& obj) {
        if (GetCount() >= _size) return false;
        _pool.emplace_back(&obj);
        return true;
    }

    /// Null when the pool is empty.
    T* Pop() {
        if (_pool.empty()) return nullptr;
        T* oldest = _pool.front().Get();
        _pool.erase(_pool.begin());
        return oldest;
    }

    /// Destroys all that it keeps.
    void Clear() {
        for (const Handle<T>& obj : _pool) {
            if (obj) obj->Object().Destroy();
        }
        _pool.clear();
    }

    // Set by the scene.
    Template<T> prefab;

private:
    std::vector<Handle<T>> _pool;
    int _size = 0;
};

}  // namespace Game::ObjectPooling
