#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace platform {
namespace {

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

void LogToFile(const std::filesystem::path& file) {
  LogTo(std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kLogFileBytes, kOlderLogFiles));
}

void LogToTerminal() { LogTo(std::make_shared<spdlog::sinks::stderr_sink_st>()); }

void WriteLog(LogLevel level, std::string_view line) {
  Destinations& to = TheDestinations();
  const std::scoped_lock lock(to.mutex);
  if (to.logger) to.logger->log(ToSpdlog(level), line);
  for (const LogTap::Listener* tap : to.taps) (*tap)(level, line);
}

LogTap::LogTap(Listener listener) : listener(std::move(listener)) {
  const std::scoped_lock lock(TheDestinations().mutex);
  TheDestinations().taps.push_back(&this->listener);
}

LogTap::~LogTap() {
  const std::scoped_lock lock(TheDestinations().mutex);
  std::erase(TheDestinations().taps, &listener);
}

}  // namespace platform
