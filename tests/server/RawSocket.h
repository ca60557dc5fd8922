#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace server {

/// A client that can break every rule.
class RawSocket {
 public:
  explicit RawSocket(uint16_t port) {
    const timeval patience{.tv_sec = 60};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(descriptor, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::system_error(errno, std::generic_category());
    }
  }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  ~RawSocket() { close(descriptor); }

  void Write(std::string_view bytes) { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Without waiting: what doesn't fit now goes first next time. False when nothing more fits.
  bool TryWrite(std::string_view bytes) {
    if (unsent.size() < (64 << 10)) unsent += bytes;
    const ssize_t sent = send(descriptor, unsent.data(), unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno != EAGAIN) open = false;
    if (sent > 0) unsent.erase(0, sent);
    return sent > 0;
  }
  bool IsOpen() const { return open; }

  /// With `then` in the same write, as a client that doesn't wait for the answer sends it.
  void Upgrade(const std::string& key, const std::string& then = "") {
    Write(
        "GET /socket.io/?EIO=3&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
        "Connection: Upgrade\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: "
        "AAAAAAAAAAAAAAAAAAAAAA==\r\n" +
        (key.empty() ? "" : "Authorization: Bearer " + key + "\r\n") + "\r\n" + then);
  }

  /// Upgrades, and waits for the greeting.
  bool Enter(const std::string& key) {
    Upgrade(key);
    return Hears("Connected");
  }

  static std::string Frame(const std::string& payload, char first = '\x81') {
    std::string frame(1, first);
    const int lengthBytes = payload.size() < 126 ? 0 : payload.size() < 65536 ? 2 : 8;
    frame += static_cast<char>(0x80 | (lengthBytes == 0 ? payload.size() : lengthBytes == 2 ? 126 : 127));
    for (int i = lengthBytes - 1; i >= 0; --i) frame += static_cast<char>(payload.size() >> 8 * i);
    return frame + std::string(4, '\0') + payload;
  }

  /// Reads on until `text` has come. False when the connection ends first.
  bool Hears(std::string_view text) {
    while (heard.find(text) == std::string::npos) {
      if (Read() <= 0) return false;
    }
    heard.erase(0, heard.find(text) + text.size());
    return true;
  }

  /// Reads on until the server hangs up. False when it doesn't.
  bool IsDropped() {
    ssize_t count = 0;
    while ((count = Read()) > 0) heard.clear();
    return count == 0 || errno == ECONNRESET;
  }

 private:
  ssize_t Read() {
    char bytes[4096];
    const ssize_t count = recv(descriptor, bytes, sizeof bytes, 0);
    if (count > 0) heard.append(bytes, count);
    return count;
  }

  int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::string heard;
  std::string unsent;
  bool open = true;
};

}  // namespace server
