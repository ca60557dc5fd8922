#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

/// A rename only survives a power cut once its folder has been synced.
void SyncFolderOf(const fs::path& file) {
  const int folder = open(fs::absolute(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}

/// The first of <file>.unreadable, <file>.unreadable-2, … that is not taken.
fs::path FreeAsideName(const fs::path& file) {
  std::error_code error;
  fs::path aside = file.string() + ".unreadable";
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.unreadable-{}", file.string(), n);
  return aside;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kLargestFile) return std::nullopt;

  std::string content(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool ReplaceFile(const fs::path& file, std::string_view content) {
  std::string draft = file.string() + ".new-XXXXXX";
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  bool written = descriptor >= 0 && WriteAll(descriptor, content) && fsync(descriptor) == 0;
  if (descriptor >= 0) written = close(descriptor) == 0 && written;

  if (!written || rename(draft.c_str(), file.c_str()) != 0) {
    LogError("Could not write {}: {}", file.string(), std::generic_category().message(errno));
    if (descriptor >= 0) unlink(draft.c_str());
    return false;
  }
  SyncFolderOf(file);
  return true;
}

bool SetAside(const fs::path& file) {
  const fs::path aside = FreeAsideName(file);
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    LogError("Could not set {} aside: {}", file.string(), error.message());
    return false;
  }
  LogWarning("{} is unreadable and has been kept as {}", file.string(), aside.string());
  return true;
}

bool KeepAside(const fs::path& file, std::string_view content) {
  const fs::path aside = FreeAsideName(file);
  if (!ReplaceFile(aside, content)) return false;
  LogWarning("What can't be read has been kept as {}", aside.string());
  return true;
}

fs::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return xdg;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace platform
