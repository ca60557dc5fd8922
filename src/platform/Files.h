#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The whole file; nothing when it is missing, unreadable or absurdly large.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes a new file that only this user can read, syncs it and renames it over `file`, so that a
/// crash leaves either the old content or the new. A failure is logged, told to every WriteFailureTap and
/// leaves the old. The drafts that a killed writer left of `file` are removed first.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view content);

/// Hears of every file that ReplaceFile could not write, and why, while it exists. Writes may come from
/// any thread.
class WriteFailureTap {
 public:
  using Listener = std::function<void(const std::filesystem::path&, std::error_code)>;

  explicit WriteFailureTap(Listener listener);
  WriteFailureTap(const WriteFailureTap&) = delete;
  WriteFailureTap& operator=(const WriteFailureTap&) = delete;
  ~WriteFailureTap();

 private:
  Listener listener;
};

/// Renames a file that can't be understood to a name not yet taken, so that nothing overwrites it.
[[nodiscard]] bool SetAside(const std::filesystem::path& file);
/// Writes a part that can't be understood to a file named like one that SetAside would give `file`, unless
/// one of those holds it already.
[[nodiscard]] bool KeepAside(const std::filesystem::path& file, std::string_view content);

/// Where this user's programs keep their data: $XDG_DATA_HOME, or ~/.local/share.
std::filesystem::path UserDataFolder();

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace platform
