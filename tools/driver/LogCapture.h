/*
 * Collects log lines through a tap and counts those that contain a fragment, under one mutex, so
 * that counting and logging may happen on different threads.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace driver {

/// Keeps the lines that are logged while it exists.
class LogCapture {
 public:
  int Count(std::string_view fragment) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
  }
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }

 private:
  mutable std::mutex mutex;
  std::vector<std::string> lines;
  // Declared last, so the mutex and the lines exist before the tap can call, and outlive it.
  platform::LogTap tap{[this](platform::LogLevel, std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
  }};
};

}  // namespace driver
