#pragma once

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "game/battle/pools/ObjectPool.h"
#include "game/core/BehaviourBase.h"
#include "game/core/SceneInstance.h"

namespace Game::ObjectPooling {

/// The one place where objects of a kind are taken and returned. Its pools are on its descendants, each under an id;
/// an id without a pool throws `std::out_of_range`.
template <class T>
class PoolController : public BehaviourBase {
public:
    static PoolController* Instance() { return SceneInstance<PoolController>::Get(); }

    /// Empties every pool and gives it this capacity.
    virtual void Init(int size) {
        Clear();
        for (const auto& [id, pool] : _pools) pool->Init(size);
    }

    virtual void Clear() {
        for (const auto& [id, pool] : _pools) pool->Clear();
    }

    /// An active object, already in its place when its hooks run. Without a parent it is at the top level.
    virtual T& Spawn(int poolId, const Vec3& position, const Quat& rotation, SceneObject* parent) {
        ObjectPool<T>& pool = PoolOf(poolId);
        T* obj = pool.Pop();
        if (!obj) return Instantiate(pool.prefab, position, rotation, parent);
        SceneObject& object = obj->Object();
        object.SetParent(parent);
        object.SetPosition(position);
        object.SetRotation(rotation);
        object.SetActive(true);
        return *obj;
    }

    /// Deactivates it, and keeps or destroys it. Call it once for each `Spawn`.
    virtual void Despawn(int poolId, T& obj) {
        ObjectPool<T>& pool = PoolOf(poolId);
        obj.Object().SetActive(false);
        if (pool.Add(obj)) {
            obj.Object().SetParent(&pool.Object());
        } else {
            obj.Object().Destroy();
        }
    }

protected:
    // The pools are registered this early so that no first frame can start a game without them.
    void OnCreate() override {
        SceneInstance<PoolController>::Set(this);
        RegisterPools();
    }

    virtual void RegisterPools() = 0;

    /// Registers every `Pool` here and below under its key. Two with one key throw.
    template <class Pool, class Key>
    void RegisterBy(Key Pool::*key) {
        for (Pool* pool : Object().template GetAllInChildren<Pool>()) {
            const int id = static_cast<int>(pool->*key);
            if (!_pools.emplace(id, pool).second) throw std::logic_error(fmt::format("Two pools have the id {}", id));
        }
    }

private:
    ObjectPool<T>& PoolOf(int poolId) const {
        const auto found = _pools.find(poolId);
        if (found == _pools.end()) throw std::out_of_range(fmt::format("No pool has the id {}", poolId));
        return *found->second;
    }

    std::map<int, ObjectPool<T>*> _pools;
};

}  // namespace Game::ObjectPooling
