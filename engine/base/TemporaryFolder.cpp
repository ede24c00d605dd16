/*
 * Creates a uniquely named folder under the system's temporary path and deletes it on destruction.
 */
#include "engine/base/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace Engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "crownmarch-XXXXXX").string();
    // `mkdtemp` replaces the Xs in place, so `pattern` then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Engine
