/*
 * Passes log lines to one spdlog logger and to the registered taps, all guarded by one mutex.
 * LogToFile and LogToTerminal build a logger and swap it in, and WriteLog uses whichever is there.
 * A LogTap keeps a pointer to its listener registered for as long as it exists.
 */
#include "platform/Log.h"

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

namespace platform {
namespace {

// 2 << 20 is 2 MiB, so with one older file the log takes about 4 MiB.
constexpr std::size_t kLogFileBytes = std::size_t{2} << 20;
constexpr std::size_t kOlderLogFiles = 1;

struct Destinations {
  std::mutex mutex;
  std::unique_ptr<spdlog::logger> logger;
  std::vector<const LogTap::Listener*> taps;
};

Destinations& TheDestinations() {
  static Destinations destinations;
  return destinations;
}

void LogTo(spdlog::sink_ptr sink) {
  auto logger = std::make_unique<spdlog::logger>("", std::move(sink));
  logger->set_pattern("%Y-%m-%d %T.%e %L %v");
  logger->flush_on(spdlog::level::info);
  logger->set_error_handler([](const std::string&) {});  // A full disk must not flood the terminal.
  const std::scoped_lock lock(TheDestinations().mutex);
  TheDestinations().logger = std::move(logger);
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  if (level == LogLevel::Error) return spdlog::level::err;
  return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

std::error_code LogToFile(const std::filesystem::path& file) {
  try {
    // A single-threaded sink will do, as WriteLog logs with the mutex held.
    LogTo(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kLogFileBytes, kOlderLogFiles));
    return {};
  } catch (const spdlog::spdlog_ex&) {
    // Opened as the sink opens it, for the cause, which its exception gives only as text.
    const int probe = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    // When the probe succeeds there is no errno to give, so EIO stands in for the cause.
    const std::error_code error(probe < 0 ? errno : EIO, std::generic_category());
    if (probe >= 0) close(probe);
    // Comes before LogError, which would otherwise go to the previous logger or nowhere.
    LogToTerminal();
    LogError("Could not write {}: {}", file.string(), error.message());
    return error;
  }
}

void LogToTerminal() { LogTo(std::make_shared<spdlog::sinks::stderr_sink_st>()); }

void WriteLog(LogLevel level, std::string_view line) {
  Destinations& to = TheDestinations();
  const std::scoped_lock lock(to.mutex);
  if (to.logger) to.logger->log(ToSpdlog(level), line);
  // Listeners run with the mutex held, so one that logs or makes a LogTap would deadlock.
  for (const LogTap::Listener* tap : to.taps) (*tap)(level, line);
}

LogTap::LogTap(Listener listener) : listener(std::move(listener)) {
  const std::scoped_lock lock(TheDestinations().mutex);
  // Points into this object, which therefore must not be copied.
  TheDestinations().taps.push_back(&this->listener);
}

LogTap::~LogTap() {
  const std::scoped_lock lock(TheDestinations().mutex);
  // Waits for a WriteLog under way, so the listener isn't destroyed while it is being called.
  std::erase(TheDestinations().taps, &listener);
}

}  // namespace platform
