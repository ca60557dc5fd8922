#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The whole file; nothing when it is missing, unreadable or absurdly large.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a new file that only this user can read, syncs it and renames it over `file`, so that a
/// crash leaves either the old content or the new. A failure is logged and leaves the old.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// Renames a file that can't be understood to a name not yet taken, so that nothing overwrites it.
[[nodiscard]] bool SetAside(const std::filesystem::path& file);
/// Writes a part that can't be understood to a file named like one that SetAside would give `file`.
[[nodiscard]] bool KeepAside(const std::filesystem::path& file, std::string_view content);

/// Where this user's programs keep their data: $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path UserDataFolder();

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace platform
