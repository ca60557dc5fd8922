// Plays thousands of two-player matches against a real server on loopback, at the pace of real games,
// and reports how long the answers take and how much memory the server needs.

#include <sys/resource.h>
#include <CLI/CLI.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>

#include "driver/ServerProcess.h"
#include "platform/net/Wire.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace wire = platform::wire;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using wire::Json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kPollInterval = 2500ms;
// A seat uploads at its fourth poll after seeing that it is its turn. As the two seats poll 1.25 s
// apart, a move follows the other's after about 1.25 + 3 * 2.5 = 8.75 s.
constexpr int kPollsInATurn = 4;
constexpr int kCardsAndPieces = 68 + 290;  // The largest trees make records of about 12 KB.
constexpr auto kTimeToConnect = 10s;
constexpr double kAnswerBudgetMilliseconds = 50;
constexpr double kMemoryBudgetMegabytes = 300;

// Collects the times of one kind of request. Add() is called once the answer is there, with the
// moment the request was made.
class Timings {
 public:
  void Add(Clock::time_point asked) {
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
  }

  /// Gives the 99th percentile.
  double Report(std::string_view name) {
    if (milliseconds.empty()) throw std::runtime_error(fmt::format("no {} were answered", name));
    std::ranges::sort(milliseconds);
    // Whole-number arithmetic rounds the position down: with 200 values, the 99th percentile is at
    // 199 * 99 / 100 = 197.
    const auto at = [&](size_t percent) { return milliseconds[(milliseconds.size() - 1) * percent / 100]; };
    fmt::print("{:>8} {:<8} median {:.2f} ms, 99th percentile {:.2f} ms, worst {:.2f} ms\n",
               milliseconds.size(), name, at(50), at(99), at(100));
    return at(99);
  }

 private:
  std::vector<double> milliseconds;
};

// One player's connection. It has a single buffer for incoming frames, so its requests must be
// made one after another.
class Device {
 public:
  explicit Device(asio::io_context& io) : frames(io) {}

  awaitable<void> Register(uint16_t port, std::string key) {
    const tcp::endpoint server(asio::ip::address_v4::loopback(), port);
    co_await frames.next_layer().async_connect(server, use_awaitable);
    // Without this, small frames could be held back to be sent together, and that wait would be
    // counted as the server's.
    frames.next_layer().set_option(tcp::no_delay(true));
    frames.auto_fragment(false);
    // The decorator runs when the handshake request is built, so it must be set before the
    // handshake. The key serves as both token and nickname.
    frames.set_option(
        beast::websocket::stream_base::decorator([key](beast::websocket::request_type& request) {
          request.set(beast::http::field::authorization, "Bearer " + key);
        }));
    co_await frames.async_handshake("localhost", "/socket.io/?EIO=3&transport=websocket", use_awaitable);
    const std::string request = wire::EncodeEvent("SetNickname", {{"nickname", key}});
    id = Payload(co_await Ask(request, "FriendId"))["id"];
  }

  /// Gives the first frame of that event, until the next call.
  awaitable<std::string_view> Ask(const std::string& request, const char* event) {
    // The buffer only points at the request, so the caller's string must live until the answer has
    // come.
    co_await frames.async_write(asio::buffer(request), use_awaitable);
    // The closing quote is part of the match, so "Match" doesn't accept an event whose name merely
    // begins that way. Other frames are dropped.
    const std::string start = fmt::format("42[\"{}\"", event);
    while (true) {
      // This is what ends the life of the view given by the call before.
      buffer.clear();
      co_await frames.async_read(buffer, use_awaitable);
      const std::string_view frame(static_cast<const char*>(buffer.data().data()), buffer.size());
      if (frame.starts_with(start)) co_return frame;
    }
  }

  static Json Payload(std::string_view frame) {
    Json payload;
    wire::DecodeEvent(wire::Classify(frame).body, 100, payload).value();
    return payload;
  }

  std::string id;

 private:
  beast::websocket::stream<tcp::socket, false> frames;
  beast::flat_buffer buffer;
};

/// Without parsing the record, which would make the benchmark slower than the server.
int VersionIn(std::string_view match) {
  constexpr std::string_view kName = "\"version\":";
  // The frame must contain the key, with a bare number after it: `"version":12,` gives 12. The
  // view has no terminating zero, so atoi relies on the character after the digits to stop.
  return std::atoi(match.data() + match.find(kName) + kName.size());
}

class Benchmark {
 public:
  // `end` is computed from `start`, which works because `start` is declared first and so is
  // initialised first. The clock runs from here, so Run() should follow at once.
  Benchmark(uint16_t port, std::chrono::seconds length) : port(port), end(start + length) {
    // Each entry is 32 characters long, so 358 of them make a record of 11,456 bytes.
    for (int i = 0; i < kCardsAndPieces; ++i) record += fmt::format("@_@{:018}:yellow@_@,", i);
  }

  void Run(int matches) {
    for (int i = 0; i < matches; ++i) Spawn(SetUp(i, static_cast<double>(i) / matches));
    // The loop ends by itself when no task is left. The 30 seconds past the end are for the last
    // answers; if it still has work then, some task is waiting.
    io.run_until(end + 30s);
    if (!io.stopped()) throw std::runtime_error("some requests were never answered");
  }

  Timings polls;
  Timings uploads;

 private:
  void Spawn(awaitable<void> task) {
    co_spawn(io, std::move(task), [](std::exception_ptr failure) {
      // Thrown again inside the loop, so it comes out of Run() and ends the benchmark. Otherwise a
      // failed match would go unnoticed.
      if (failure) std::rethrow_exception(failure);
    });
  }

  // A time that has already passed completes at once, so a device that falls behind catches up on
  // its polls instead of skipping them.
  awaitable<void> WaitUntil(Clock::time_point time) {
    asio::steady_timer timer(io, time);
    co_await timer.async_wait(use_awaitable);
  }

  /// `phase`, from 0 to 1, spreads the matches over time.
  awaitable<void> SetUp(int number, double phase) {
    // With 2500 matches, one begins every 4 ms of the ten seconds before `start`, so the server
    // doesn't meet all the handshakes at once.
    const auto delay = duration_cast<Clock::duration>(kTimeToConnect * phase);
    co_await WaitUntil(start - kTimeToConnect + delay);
    // A deque keeps references to its elements valid when more are added at the end. The tasks
    // hold such references throughout the run.
    Device& owner = devices.emplace_back(io);
    Device& guest = devices.emplace_back(io);
    co_await owner.Register(port, fmt::format("owner-{}", number));
    co_await guest.Register(port, fmt::format("guest-{}", number));
    const std::string creation = wire::EncodeEvent("CreateMatch", {{"data", record},
                                                                   {"turno", owner.id},
                                                                   {"version", "-1"},
                                                                   {"fecha", ""},
                                                                   {"owner", owner.id},
                                                                   {"ids", guest.id + ";" + owner.id}});
    const std::string match = Device::Payload(co_await owner.Ask(creation, "NewMatch"))["id"].dump();
    // Play() takes its strings by value, as it goes on after this function and its locals are
    // gone. The guest starts half an interval later, so the two don't poll together.
    Spawn(Play(owner, guest.id, match, 0, Clock::now()));
    Spawn(Play(guest, owner.id, match, 1, Clock::now() + kPollInterval / 2));
  }

  /// A real device doesn't poll in its own turn; this one never stops.
  awaitable<void> Play(Device& device, std::string opponent, std::string match, int seat,
                       Clock::time_point next) {
    const std::string checkBots = wire::EncodeEvent("CheckBots", {{"id", match}});
    const std::string getMatch = wire::EncodeEvent("GetMatch", {{"id", match}, {"version", "0"}});
    // The next poll is counted from the planned time, not from the answer, so slow answers don't
    // thin out the load.
    for (int pollsInTurn = 0; next < end; next += kPollInterval) {
      co_await WaitUntil(next);
      co_await Timed(polls, device, checkBots, "CheckBots");
      const int version = VersionIn(co_await Timed(polls, device, getMatch, "Match"));
      // The owner, seat 0, moves at odd versions and the guest at even ones; -1 also falls to the
      // owner. Polls count towards the turn only when the first test finds it is this seat's.
      if ((version + 1) % 2 != seat || ++pollsInTurn % kPollsInATurn != 0) continue;

      const std::string upload = wire::EncodeEvent(
          "UpdateMatch",
          {{"data", record.substr(1 + version % 7)},  // Or no page of the database would change.
           {"turno", opponent},
           {"version", std::to_string(version + 1)},
           {"fecha", ""},
           {"id", match}});
      const int echoed = VersionIn(co_await Timed(uploads, device, upload, "Match"));
      if (echoed != version + 1) throw std::runtime_error("an upload was refused");
    }
  }

  awaitable<std::string_view> Timed(Timings& timings, Device& device, const std::string& request,
                                    const char* event) {
    const Clock::time_point asked = Clock::now();
    const std::string_view answer = co_await device.Ask(request, event);
    // Requests made while devices are still connecting are sent but not recorded. The view stays
    // valid until this device's next request.
    if (asked >= start) timings.Add(asked);
    co_return answer;
  }

  // One thread runs all the tasks, so the timings and devices need no locks. It is declared before
  // the devices, whose sockets belong to it and must be destroyed first.
  asio::io_context io{1};
  uint16_t port;
  Clock::time_point start = Clock::now() + kTimeToConnect;
  Clock::time_point end;
  std::string record;
  std::deque<Device> devices;
};

// Reads the peak of resident memory, which Linux gives in kB: 204800 becomes 200. The process must
// still be running.
double PeakMegabytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  std::string word;
  while (status >> word && word != "VmHWM:") continue;
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

int main(int argc, char** argv) try {
  int connections = 5000;
  int seconds = 40;
  CLI::App app("Measures commonwood-server under load. Use a Release build.");
  app.option_defaults()->always_capture_default();
  app.add_option("--connections", connections)->check(CLI::Range(2, 16'000));
  app.add_option("--seconds", seconds, "How long to measure, once all are connected")
      ->check(CLI::Range(10, 600));
  CLI11_PARSE(app, argc, argv);

  // Every connection needs a file descriptor, so the soft limit is raised to the hard one. This
  // comes before the server is started, because child processes inherit the limit.
  if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  driver::ServerProcess server({"--rate-limit", "100"});
  Benchmark benchmark(server.Port(), std::chrono::seconds(seconds));
  // Each match takes two connections, so 5000 make 2500 matches.
  benchmark.Run(connections / 2);

  const double polls = benchmark.polls.Report("polls");
  const double uploads = benchmark.uploads.Report("uploads");
  const double memory = PeakMegabytes(server.Process().Id());
  // The slower of the two 99th percentiles has to keep the time budget. The result also decides
  // the exit code, so a script can act on it.
  const bool met = std::max(polls, uploads) <= kAnswerBudgetMilliseconds && memory <= kMemoryBudgetMegabytes;
  fmt::print("{} connections in at most {:.0f} MB: {} the budget of {} ms and {} MB\n", connections, memory,
             met ? "within" : "OVER", kAnswerBudgetMilliseconds, kMemoryBudgetMegabytes);
  return met ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "The benchmark failed: {}\n", error.what());
  return EXIT_FAILURE;
}
