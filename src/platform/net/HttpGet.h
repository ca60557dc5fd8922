#pragma once

#include <chrono>
#include <future>
#include <string>
#include <string_view>

namespace platform {

/// One GET request to an "http://" address, under way from its construction on. It may be dropped at any
/// time.
class HttpGet {
 public:
  struct Answer {
    std::string error;  ///< A network or HTTP error; empty on success.
    std::string text;
  };

  explicit HttpGet(std::string url, std::chrono::milliseconds timeout = std::chrono::seconds(20));

  /// True at the latest when the time is out.
  bool IsDone() const;
  /// Once, when it is done.
  Answer Take();

 private:
  bool HasAnswer() const;

  std::chrono::steady_clock::time_point deadline;
  std::future<Answer> answer;
};

/// Leaves only letters, digits and "-._~" as they are.
std::string PercentEncoded(std::string_view text);

}  // namespace platform
