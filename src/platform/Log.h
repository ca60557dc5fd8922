#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// Sends the log to a file of limited size. Until a destination is chosen, lines go nowhere. A file that
/// can't be opened for writing sends the log to the terminal instead, and gives the cause.
std::error_code LogToFile(const std::filesystem::path& file);
void LogToTerminal();

/// Safe to call from any thread.
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Hears every line that is logged while it exists.
class LogTap {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  explicit LogTap(Listener listener);
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;
  ~LogTap();

 private:
  Listener listener;
};

}  // namespace platform
