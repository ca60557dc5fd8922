/*
 * Takes a ws or wss URL apart with one regular expression that must match the whole text, and puts
 * host and port together again for the Host header.
 */
#include "platform/net/ServerAddress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace platform {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url) {
  static const std::regex pattern(
      R"(ws(s?)://(?:([\w.-]+)|\[([\da-fA-F:.]+)\])(?::(\d{1,5}))?(/[!->@-~]*)?(?:\?([!-~]*))?)");
  constexpr size_t kLongestUrl = 1024;
  std::match_results<std::string_view::const_iterator> parts;
  if (url.size() > kLongestUrl || !std::regex_match(url.begin(), url.end(), parts, pattern))
    return std::nullopt;

  const bool secure = parts[1].length() > 0;
  // A port in the URL wins; otherwise wss gives 443 and ws gives 80. The pattern admits five
  // digits at most, so stoi can't overflow, and 70000 is turned away below.
  const int port = parts[4].matched ? std::stoi(parts[4]) : secure ? 443 : 80;
  if (port == 0 || port > UINT16_MAX) return std::nullopt;

  std::string host = parts[2].matched ? parts[2] : parts[3];
  std::ranges::transform(host, host.begin(), [](unsigned char c) { return std::tolower(c); });
  // A path of just "/" counts as none.
  return ServerAddress{.secure = secure,
                       .host = std::move(host),
                       .port = static_cast<uint16_t>(port),
                       .path = parts[5].length() > 1 ? parts[5].str() : "/socket.io/",
                       .query = parts[6]};
}

std::string ServerAddress::Authority() const {
  // Only the bracketed form can have put a colon into a parsed host, so it gets its brackets back.
  return host.find(':') == std::string::npos ? fmt::format("{}:{}", host, port)
                                             : fmt::format("[{}]:{}", host, port);
}

}  // namespace platform
