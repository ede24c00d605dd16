/*
 * Compares the build's list of assets, and the font, with what is on the disk. It tests presence
 * and not content, and the first missing file ends the check.
 */
#include "app/ShippedFiles.h"

#include "engine/base/Assets.h"
#include "engine/base/Files.h"

namespace Launcher {
namespace {

void Require(const std::filesystem::path& file) {
    if (!Engine::Files::Exists(file)) throw Engine::AssetError(file, "", "the file is missing");
}

}  // namespace

void ShippedFiles::CheckAssets(const std::filesystem::path& assetRoot) {
    for (const std::string_view file : Assets()) Require(assetRoot / file);
}

void ShippedFiles::CheckFont() {
    Require(Engine::Assets::FontFile());
}

}  // namespace Launcher
