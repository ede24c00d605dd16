#include "sdk/core/hub/FGenerics.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/Application.h"
#include "sdk/core/ZorbeSdkException.h"
#include "sdk/core/actions/ThreadService.h"
#include "sdk/core/storage/ZorbeDataPool.h"

namespace Zorbe {

struct FGenerics::Registry {
    Registry() {
        Add<ThreadService, IPioneerService>(entries);
        Add<ZorbeDataPool, ITerminalService>(entries);
    }

    std::vector<Entry> entries;
};

std::vector<FGenerics::Entry>& FGenerics::Entries() {
    return LaunchState<Registry>().entries;
}

std::any FGenerics::GetInstance(const Entry& entry) {
    std::any instance = entry.make();
    if (!instance.has_value()) {
        throw ZorbeSdkException("Failed to created instance of type: " + boost::core::demangle(entry.type.name()));
    }
    return instance;
}

}  // namespace Zorbe
