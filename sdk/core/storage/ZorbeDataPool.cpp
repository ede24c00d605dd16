#include "sdk/core/storage/ZorbeDataPool.h"

#include <map>

namespace Zorbe {
namespace {

using Entries = std::map<std::string, std::string>;

}  // namespace

ZorbeDataPool::ZorbeDataPool() {
    // Reading a map passes over the entries that are null.
    if (const auto entries = _file.Load<Entries>()) {
        for (const auto& [key, text] : *entries) _cache.Set(key, text);
    } else if (Files::Exists(_file.Path())) {
        Log::Warning("{} is damaged and is set aside", _file.Path().string());
        _isFileDamaged = true;
        SetDamagedFileAside();
    }
}

void ZorbeDataPool::SaveData() {
    ZorbeDataPool& pool = Instance();
    if (!pool.SetDamagedFileAside()) return;
    const auto entries = pool._cache.Snapshot();
    _file.Save(Entries(entries.begin(), entries.end()));
}

bool ZorbeDataPool::SetDamagedFileAside() {
    _isFileDamaged = _isFileDamaged && Files::Exists(_file.Path()) && !Files::SetAside(_file.Path());
    return !_isFileDamaged;
}

}  // namespace Zorbe
