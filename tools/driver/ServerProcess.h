#pragma once

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "driver/ChildProcess.h"
#include "driver/TemporaryFolder.h"
#include "platform/Files.h"

namespace driver {

/// The real commonwood-server, from beside this program, on a free loopback port and with a
/// database of its own. It is listening when the constructor returns.
class ServerProcess {
 public:
  /// Games on a quickened clock ask far more often than any player, so the rate limit is lifted
  /// unless `options` set one.
  explicit ServerProcess(std::vector<std::string> options = {}) : options(std::move(options)) {
    if (std::ranges::count(this->options, "--rate-limit") == 0) {
      this->options.insert(this->options.end(), {"--rate-limit", "1000000"});
    }
    Start();
  }

  std::string Url() const { return fmt::format("ws://127.0.0.1:{}", port); }
  uint16_t Port() const { return port; }
  std::filesystem::path Database() const { return folder / "server.db"; }
  std::string Log() const { return platform::ReadFile(folder / "server.log").value_or(""); }
  ChildProcess& Process() { return *process; }

  /// Gives the exit code.
  int Stop() { return process->Stop(SIGTERM); }
  void Kill() { process->Stop(SIGKILL); }
  /// It keeps its connections, and answers nothing, until `Continue`.
  void Pause() { process->Pause(); }
  void Continue() { process->Continue(); }

  /// Again after `Stop` or `Kill`, on the same port and database.
  void Start() {
    std::vector<std::string> command = {platform::ProgramFolder() / "commonwood-server", "--listen",
                                        fmt::format("127.0.0.1:{}", port), "--database", Database()};
    command.insert(command.end(), options.begin(), options.end());
    // Something else on a busy machine may hold the old port for a moment.
    for (int triesLeft = port == 0 ? 1 : 100; triesLeft > 0; --triesLeft) {
      const std::string line = process.emplace(command, folder / "server.log").ReadLine();
      if (line.starts_with("Listening")) {
        port = static_cast<uint16_t>(std::stoi(line.substr(line.rfind(':') + 1)));
        return;
      }
      usleep(100'000);
    }
    throw std::runtime_error(fmt::format("{} didn't start. Has it been built?\n{}", command.front(), Log()));
  }

 private:
  std::vector<std::string> options;
  TemporaryFolder folder;
  uint16_t port = 0;
  std::optional<ChildProcess> process;
};

}  // namespace driver
