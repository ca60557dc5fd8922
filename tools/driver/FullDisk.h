#pragma once

#include <sys/resource.h>

#include <csignal>

namespace driver {

/// While it lives, this process writes no file beyond `room` bytes, as on a full disk: what goes further
/// fails, with EFBIG rather than ENOSPC.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = kRoom) {
    getrlimit(RLIMIT_FSIZE, &before);
    handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{room, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  static constexpr rlim_t kRoom = 16;

  rlimit before{};
  void (*handler)(int) = nullptr;
};

}  // namespace driver
