#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations that never throw. Those that write create missing folders, and log an error when they fail.
namespace Engine::Files {

/// Whether anything of that name is there, readable or not.
bool Exists(const std::filesystem::path& file);

/// The file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Gives the file new contents through a `FileReplacement`: whatever goes wrong, it holds either the old or the new.
bool Replace(const std::filesystem::path& file, std::string_view contents);

/// Adds to the end of the file, creating it when it is missing.
bool Append(const std::filesystem::path& file, std::string_view contents);

/// Moves a file that could not be understood to the first free name of "<name>.unreadable", "<name>.unreadable.2", ...
bool SetAside(const std::filesystem::path& file);

/// Keeps bytes that could not be understood under the name that `SetAside` would give to `file`.
bool SetAsideContents(const std::filesystem::path& file, std::string_view contents);

/// $XDG_DATA_HOME/crownmarch, or ~/.local/share/crownmarch.
std::filesystem::path DefaultDataFolder();

}  // namespace Engine::Files
