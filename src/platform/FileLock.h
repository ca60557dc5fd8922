#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

/// An exclusive lock on a file, for as long as this object lives. The system drops it with the process,
/// however that ends, so a file left behind by a killed process holds nothing.
class FileLock {
 public:
  /// Takes the lock without waiting, and makes the file when it is missing.
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  /// One lock, one owner.
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Held() const { return descriptor >= 0; }
  /// Another process, or another FileLock, holds the file.
  bool HeldElsewhere() const { return failure == std::errc::operation_would_block; }
  /// Why it isn't held: held elsewhere, or the file could not be opened.
  std::error_code Failure() const { return failure; }

 private:
  int descriptor = -1;
  std::error_code failure;
};

}  // namespace platform
