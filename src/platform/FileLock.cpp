#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FileLock::FileLock(const std::filesystem::path& file) {
  // Read-only is enough for the lock, and lets one be taken on a file that this user can't write.
  const int opened = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
  if (opened < 0) {
    failure = std::error_code(errno, std::generic_category());
    return;
  }
  if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
    failure = std::error_code(errno, std::generic_category());
    close(opened);
    return;
  }
  descriptor = opened;
}

FileLock::~FileLock() {
  // The file stays: taken away, it could be made anew and locked again while another still holds the old.
  if (descriptor >= 0) close(descriptor);
}

}  // namespace platform
