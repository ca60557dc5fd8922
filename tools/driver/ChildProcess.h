#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace driver {

/// Another program, which outlives neither this object nor the thread that started it.
class ChildProcess {
 public:
  /// Its error output is appended to `log`, or else shares ours.
  explicit ChildProcess(std::vector<std::string> command, const std::filesystem::path& log = {}) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (id = fork()) < 0) {
      throw std::system_error(errno, std::generic_category(), command.front());
    }
    if (id == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      if (!log.empty())
        dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
      execvp(arguments.front(), arguments.data());
      _exit(127);
    }
    close(ends[1]);
    output = ends[0];
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess() {
    Stop(SIGKILL);
    close(output);
  }

  pid_t Id() const { return id; }

  /// The next line of its output; what there is of one when it ends or stays silent for `patience`.
  std::string ReadLine(std::chrono::milliseconds patience = std::chrono::seconds(60)) {
    std::string line;
    pollfd readable{.fd = output, .events = POLLIN};
    char c = 0;
    while (poll(&readable, 1, static_cast<int>(patience.count())) > 0 && read(output, &c, 1) == 1 &&
           c != '\n') {
      line += c;
    }
    return line;
  }

  void Signal(int signal) {
    if (id > 0) kill(id, signal);
  }

  /// Stops it where it is, as a debugger would, until `Continue`. Returns once it has stopped, or ended.
  void Pause() {
    Signal(SIGSTOP);
    siginfo_t info{};
    if (id > 0) waitid(P_PID, id, &info, WSTOPPED | WEXITED | WNOWAIT);
  }
  void Continue() { Signal(SIGCONT); }

  /// Waits for its end. Gives its exit code, or -1 when a signal ended it.
  int Wait() {
    if (int status = 0; id > 0 && waitpid(std::exchange(id, 0), &status, 0) > 0) {
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      endSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return exitCode;
  }

  bool HasEnded() const {
    siginfo_t info{};
    return id <= 0 || waitid(P_PID, id, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
  }

  int Stop(int signal) {
    Signal(signal);
    return Wait();
  }

  /// How it stands, for a report: running, stopped, or how it ended. It changes nothing, and so can be told
  /// before `Wait`.
  std::string Describe() const {
    const auto endedBy = [](int signal, bool dumped = false) {
      return fmt::format("ended by signal {} ({}{})", signal, strsignal(signal),
                         dumped ? ", core dumped" : "");
    };
    if (id <= 0) {
      if (endSignal != 0) return endedBy(endSignal);
      return exitCode >= 0 ? fmt::format("exited with code {}", exitCode) : "ended, how is not known";
    }
    siginfo_t info{};
    if (waitid(P_PID, id, &info, WEXITED | WNOHANG | WNOWAIT) != 0)
      return fmt::format("not to be waited for: {}", std::strerror(errno));
    if (info.si_pid != 0 && info.si_code == CLD_EXITED)
      return fmt::format("exited with code {}", info.si_status);
    if (info.si_pid != 0) return endedBy(info.si_status, info.si_code == CLD_DUMPED);
    // Its state follows its name, in parentheses, on its status line: T when stopped by a signal.
    std::string line;
    std::getline(std::ifstream(fmt::format("/proc/{}/stat", id)), line);
    const size_t name = line.rfind(") ");
    const char state = name != std::string::npos && name + 2 < line.size() ? line[name + 2] : '?';
    return state == 'T' || state == 't' ? "stopped, not ended" : "running";
  }

 private:
  pid_t id = 0;
  int output = -1;
  int exitCode = -1;
  /// The signal that ended it, once `Wait` has seen it end.
  int endSignal = 0;
};

}  // namespace driver
