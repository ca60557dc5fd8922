#pragma once

#include <fmt/format.h>

#include <deque>
#include <string>
#include <vector>

#include "Loopback.h"

namespace commonwood {

/// A small HTTP server on loopback, which works only while it is polled.
class WebService {
 public:
  WebService() { listen(port.descriptor, SOMAXCONN); }

  /// Sent as they stand, one for each request. With none left, an empty text is served.
  std::deque<std::string> responses;
  /// What the GET requests have asked for.
  std::vector<std::string> targets;

  static std::string Ok(const std::string& text) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", text.size(), text);
  }
  std::string Url() const { return fmt::format("http://127.0.0.1:{}", port.number); }

  void Poll() {
    const int client = accept4(port.descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    std::string request;
    for (char c = 0; !request.ends_with("\r\n\r\n") && read(client, &c, 1) == 1;) request += c;
    if (request.starts_with("GET ")) targets.push_back(request.substr(4, request.find(" HTTP/1.1\r\n") - 4));
    if (responses.empty()) responses.push_back(Ok(""));
    send(client, responses.front().data(), responses.front().size(), MSG_NOSIGNAL);
    responses.pop_front();
    close(client);
  }

 private:
  LoopbackPort port{SOCK_STREAM | SOCK_NONBLOCK};
};

}  // namespace commonwood
