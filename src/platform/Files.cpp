#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/Log.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;
/// A draft of a file is named after it, with this and the letters that mkostemp chose for the Xs.
constexpr std::string_view kDraftMark = ".new-";
constexpr std::string_view kDraftLetters = "XXXXXX";

struct FailureListeners {
  std::mutex mutex;
  std::vector<const WriteFailureTap::Listener*> taps;
};

FailureListeners& TheFailureListeners() {
  static FailureListeners listeners;
  return listeners;
}

void TellFailure(const fs::path& file, std::error_code error) {
  FailureListeners& listeners = TheFailureListeners();
  const std::scoped_lock lock(listeners.mutex);
  for (const WriteFailureTap::Listener* tap : listeners.taps) (*tap)(file, error);
}

/// What went wrong in the call that has just failed.
int Cause() { return errno != 0 ? errno : EIO; }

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

bool IsDraftOf(const std::string& name, const std::string& fileName) {
  const std::size_t stem = fileName.size() + kDraftMark.size();
  return name.size() == stem + kDraftLetters.size() && name.starts_with(fileName) &&
         name.compare(fileName.size(), kDraftMark.size(), kDraftMark) == 0 &&
         std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem), name.end(),
                     [](unsigned char c) { return std::isalnum(c); });
}

/// A writer that is killed leaves its draft behind. Each writer holds a lock on its draft until the draft
/// has taken the file's name, so a draft that nobody holds can no longer be finished.
void RemoveDraftsOf(const fs::path& file) {
  const std::string fileName = file.filename().string();
  std::error_code error;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (!IsDraftOf(entry->path().filename().string(), fileName)) continue;
    std::error_code ignored;
    if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
    const int draft = open(entry->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (draft < 0) continue;
    if (flock(draft, LOCK_EX | LOCK_NB) == 0 && unlink(entry->path().c_str()) == 0) {
      Log("Removed {}, left unfinished by a write that was cut short", entry->path().string());
    }
    close(draft);
  }
}

}  // namespace

WriteFailureTap::WriteFailureTap(Listener listener) : listener(std::move(listener)) {
  const std::scoped_lock lock(TheFailureListeners().mutex);
  TheFailureListeners().taps.push_back(&this->listener);
}

WriteFailureTap::~WriteFailureTap() {
  const std::scoped_lock lock(TheFailureListeners().mutex);
  std::erase(TheFailureListeners().taps, &listener);
}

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
  RemoveDraftsOf(file);
  std::string draft = file.string() + std::string(kDraftMark) + std::string(kDraftLetters);
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  int cause = descriptor < 0 ? Cause() : 0;
  // A descriptor of its own holds the lock through the close and the rename.
  const int lock = descriptor < 0 ? -1 : open(draft.c_str(), O_RDONLY | O_CLOEXEC);
  if (lock >= 0) flock(lock, LOCK_EX);

  if (!cause && (!WriteAll(descriptor, content) || fsync(descriptor) != 0)) cause = Cause();
  if (descriptor >= 0 && close(descriptor) != 0 && !cause) cause = Cause();
  if (!cause && rename(draft.c_str(), file.c_str()) != 0) cause = Cause();
  if (cause && descriptor >= 0) unlink(draft.c_str());
  if (lock >= 0) close(lock);

  if (cause) {
    const std::error_code error(cause, std::generic_category());
    LogError("Could not write {}: {}", file.string(), error.message());
    TellFailure(file, error);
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
  // A retry after a write that failed, or after a kill, finds what is kept already.
  std::error_code error;
  fs::path aside = file.string() + ".unreadable";
  for (int n = 2; fs::exists(aside, error); ++n) {
    if (ReadFile(aside) == content) return true;
    aside = fmt::format("{}.unreadable-{}", file.string(), n);
  }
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
