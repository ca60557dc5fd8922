#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The secret by which a server knows this installation. It is made at the first call and kept in
/// `dataFolder`, in a file that only this user can read. Empty, with the cause logged, when it can
/// be neither read nor kept: an account bound to a key that is then forgotten would be lost. A stored
/// key that is damaged is set aside and replaced. `made` is set when the key returned was made by this
/// call, there being no sound one stored: the server knows no installation by it yet.
std::string InstallationKey(const std::filesystem::path& dataFolder, bool* made = nullptr);
/// The key kept in `dataFolder`, if it is a sound one; empty otherwise, and nothing is made.
std::string StoredInstallationKey(const std::filesystem::path& dataFolder);

}  // namespace platform
