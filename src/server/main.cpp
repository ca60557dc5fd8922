/*
 * Turns the command line into settings, prepares the process, then builds the service and runs it
 * until a signal stops it. Mistakes in the options end the program inside CLI11_PARSE, before the
 * database is opened. Once logging is set up, a failure to open, listen or serve is logged and
 * gives a failing exit code.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

#include "platform/Log.h"
#include "server/Server.h"
#include "server/Service.h"

namespace {

// Rounds up, so that a short but positive time never becomes 0: 0.0015 seconds gives 2 ms.
std::chrono::milliseconds ToDuration(double seconds) {
  return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
}

/// "ADDRESS:PORT", an IPv6 address in brackets.
void ReadEndpoint(const std::string& text, server::ServerSettings& settings) {
  // The last colon, since an IPv6 address has its own: "[::1]:4567" gives port 4567 and, without
  // its brackets, "::1".
  const size_t colon = text.rfind(':');
  if (colon == 0 || colon == std::string::npos ||
      !CLI::detail::lexical_cast(text.substr(colon + 1), settings.port)) {
    throw CLI::ValidationError("--listen", "expected ADDRESS:PORT");
  }
  settings.address = text.substr(0, colon);
  std::erase_if(settings.address, [](char c) { return c == '[' || c == ']'; });
}

// Must run before the service opens the database, because the umask only affects files made
// afterwards.
void PrepareProcess() {
  umask(S_IRWXG | S_IRWXO);       // The database is nobody else's business.
  std::signal(SIGPIPE, SIG_IGN);  // Nor should the end of whoever reads the log be the server's.
  if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
    // Each connection takes a file descriptor, so the soft limit is raised to the hard one. If
    // that fails, the server runs with the limit it had.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  server::ServerSettings settings;
  std::string endpoint = fmt::format("{}:{}", settings.address, settings.port);
  std::string database = "commonwood.db";
  double abandonAfter = 3 * 24 * 3600;
  double idleTimeout = std::chrono::duration<double>(settings.idleTimeout).count();
  // Keeps both durations above zero and, at 1e12 ms at most, well within 64 bits.
  const CLI::Range sensible(0.001, 1e9);

  CLI::App app("The server for Commonwood's accounts, friends and online matches.", "commonwood-server");
  // Must precede the options, which copy these defaults when they are added; the help then shows
  // the values the variables hold at that moment.
  app.option_defaults()->always_capture_default();
  app.set_version_flag("--version", COMMONWOOD_VERSION);
  app.add_option("--listen", endpoint, "Where to listen; port 0 takes any free one")
      ->type_name("ADDRESS:PORT");
  app.add_option("--database", database, "The SQLite file, made when missing")->type_name("FILE");
  app.add_option("--abandon-after", abandonAfter,
                 "How long a match waits for a player before going on without them")
      ->type_name("SECONDS")
      ->check(sensible);
  app.add_option("--idle-timeout", idleTimeout, "How long a connection may be silent")
      ->type_name("SECONDS")
      ->check(sensible);
  app.add_option("--rate-limit", settings.requestsPerSecond, "Requests a second for each connection")
      ->check(CLI::Range(1.0, 1e9));
  app.add_option("--max-connections", settings.maxConnections, "Connections at a time; a game holds two");
  // Runs during parsing, so a bad endpoint is reported like any other wrong option. Without
  // --listen it reads the default text.
  app.callback([&] { ReadEndpoint(endpoint, settings); });
  CLI11_PARSE(app, argc, argv);
  settings.idleTimeout = ToDuration(idleTimeout);

  PrepareProcess();
  platform::LogToTerminal();
  try {
    server::Service service(database, ToDuration(abandonAfter));
    server::RunServer(service, settings, [&](uint16_t port) {
      fmt::print("Listening on {}:{}\n", settings.address, port);
      // Into a pipe or file, stdout is buffered in blocks, and whoever waits for this line would
      // not see it while the server runs.
      std::fflush(stdout);
    });
  } catch (const std::exception& error) {
    platform::LogError("Can't serve {} on {}: {}", database, endpoint, error.what());
    return EXIT_FAILURE;
  }
  platform::Log("Stopped");
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::fprintf(stderr, "commonwood-server: %s\n", error.what());
  return 1;
}
