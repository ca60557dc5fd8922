/*
 * Keeps a random key as hex digits in one file. InstallationKey returns the stored key if it is
 * well formed, and otherwise makes one, which it hands out only once ReplaceFile has stored it.
 */
#include "platform/net/InstallationKey.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr size_t kKeyBytes = 32;

bool IsKey(std::string_view text) {
  // Two digits a byte: 64 in all.
  return text.size() == 2 * kKeyBytes &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

std::string NewKey() {
  std::array<unsigned char, kKeyBytes> bytes;
  if (RAND_priv_bytes(bytes.data(), bytes.size()) != 1) return {};
  // The format applies to each byte, so 10 gives "0a" and the length stays fixed.
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string StoredInstallationKey(const std::filesystem::path& dataFolder) {
  using std::filesystem::perms;
  const std::filesystem::path file = dataFolder / "installation.key";
  if (std::optional<std::string> stored = ReadFile(file)) {
    // For a text of nothing but blanks, npos + 1 is 0 and all of it is erased.
    stored->erase(stored->find_last_not_of(" \r\n") + 1);
    if (IsKey(*stored)) {
      // A copy or a restored backup may have opened the file to others.
      std::error_code ignored;
      permissions(file, perms::owner_read | perms::owner_write, ignored);
      return *stored;
    }
  }
  return {};
}

std::string InstallationKey(const std::filesystem::path& dataFolder, bool* made) {
  if (std::string stored = StoredInstallationKey(dataFolder); !stored.empty()) return stored;
  const std::filesystem::path file = dataFolder / "installation.key";
  std::error_code ignored;
  std::string key = NewKey();
  const bool damaged = exists(file, ignored);
  // The order matters: without a new key the damaged file stays where it is, and it must be set
  // aside before a new one takes its name.
  if (!key.empty() && (!damaged || SetAside(file)) && ReplaceFile(file, key)) {
    if (made) *made = true;
    return key;
  }
  LogError("Can't keep a key in {}; online play is off", file.string());
  return {};
}

}  // namespace platform
