#pragma once

#include <filesystem>
#include <span>
#include <string_view>

namespace Launcher {

/// What the build puts beside the programs: every file under `assets/`, and the game's font. A launch checks that they
/// are all there, so that an incomplete install stops at once with one line naming a missing file, rather than
/// failing in the middle of a battle when a template first asks for a sound or a picture.
class ShippedFiles {
public:
    /// The paths under the asset folder, as the build found them. The build writes this list.
    static std::span<const std::string_view> Assets();

    /// Throws `AssetError` for the first file that is missing.
    static void CheckAssets(const std::filesystem::path& assetRoot);
    static void CheckFont();
};

}  // namespace Launcher
