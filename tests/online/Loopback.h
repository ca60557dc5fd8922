#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace commonwood {

/// A socket on a free loopback port. While it lives, the system gives that port to nobody who asks for a free
/// one, but the code under test may still bind it.
class LoopbackPort {
 public:
  explicit LoopbackPort(int type) : descriptor(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int yes = 1;
    if (bind(descriptor, generic, length) != 0 || getsockname(descriptor, generic, &length) != 0 ||
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0) {
      throw std::system_error(errno, std::generic_category());
    }
    number = ntohs(address.sin_port);
  }
  LoopbackPort(const LoopbackPort&) = delete;
  LoopbackPort& operator=(const LoopbackPort&) = delete;
  ~LoopbackPort() { close(descriptor); }

  const int descriptor;
  std::uint16_t number = 0;
};

}  // namespace commonwood
