#include "sdk/core/concurrent/SpinLock.h"

#include <unistd.h>

namespace Zorbe {

int CurrentThreadId() {
    thread_local const int id = gettid();
    return id;
}

}  // namespace Zorbe
