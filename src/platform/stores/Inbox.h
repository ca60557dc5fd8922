#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace platform {

/// Holds a local service's notices until the next frame, so that they come as late as a remote one's would.
class Inbox {
 public:
  void Post(std::function<void()> notice) { waiting.push_back(std::move(notice)); }

  /// What is posted meanwhile waits for the next call.
  void Deliver() {
    for (auto due = waiting.size(); due > 0; --due) {
      const std::function<void()> notice = std::move(waiting.front());
      waiting.pop_front();
      notice();
    }
  }

 private:
  std::deque<std::function<void()>> waiting;
};

}  // namespace platform
