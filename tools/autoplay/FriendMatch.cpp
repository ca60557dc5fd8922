#include "autoplay/FriendMatch.h"

#include <cstdio>
#include <deque>
#include <nlohmann/json.hpp>
#include <thread>

#include "autoplay/Device.h"
#include "autoplay/Fingerprints.h"
#include "driver/ServerProcess.h"
#include "engine/core/Random.h"

namespace autoplay {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

/// About as long as a turn takes, in game seconds.
constexpr float kTurnSeconds = 25;
/// About as many as a short match has.
constexpr int kRounds = 18;
/// Each due within the first half of a short match, so that it comes to pass.
constexpr int kQuits = 2;
constexpr int kOfflines = 2;
constexpr int kFreezes = 2;

struct Human {
  std::string nickname;
  std::optional<driver::ChildProcess> process;
  std::string id, result;
  bool seated = false;
  bool gone = false;
  /// The process started so many times.
  int launches = 0;
  /// The versions from which the device is to quit after a turn of its own, soonest first.
  std::deque<int> quits;
  /// The same, for the server to go as the device ends its turn.
  std::deque<int> offlines;
  /// The same, for the server to stop answering as the device ends its turn.
  std::deque<int> freezes;
  /// The versions of the turns that it kept for the server.
  std::vector<int> kept;
  /// Leaving the stopped server, it has said that it was told that its turn is kept.
  bool told = false;
  /// The version of the turn that it had ended when it last quit, which it must not play again.
  int played = -1;
};

class FriendMatch {
 public:
  explicit FriendMatch(const FriendMatchOptions& options)
      : options(options), chance(options.seed), server(ServerOptions()) {
    for (int i = 0; i < options.humans; ++i)
      humans.emplace_back().nickname = std::array{"Anna", "Ben", "Cleo", "Dan"}.at(i);
    for (int i = 0; options.faults.contains(Fault::Quit) && i < kQuits; ++i) {
      humans[chance.Int(0, options.humans)].quits.push_back(chance.Int(0, kRounds * options.seats / 2));
    }
    for (int i = 0; options.faults.contains(Fault::Offline) && i < kOfflines; ++i) {
      humans[chance.Int(0, options.humans)].offlines.push_back(chance.Int(0, kRounds * options.seats / 2));
    }
    for (int i = 0; options.faults.contains(Fault::Frozen) && i < kFreezes; ++i) {
      humans[chance.Int(0, options.humans)].freezes.push_back(chance.Int(0, kRounds * options.seats / 2));
    }
    for (Human& human : humans) {
      std::ranges::sort(human.quits);
      std::ranges::sort(human.offlines);
      std::ranges::sort(human.freezes);
    }
    for (const Fault fault : options.faults) {
      // Delays and late copies are the network's, and a device quits, or says when the server is to go or to
      // stop, by itself.
      const bool fromHere = fault != Fault::Delay && fault != Fault::Stale && fault != Fault::Quit &&
                            fault != Fault::Offline && fault != Fault::Frozen;
      const int times = !fromHere ? 0 : fault == Fault::Kill || fault == Fault::Restart ? 3 : 1;
      for (int i = 0; i < times; ++i) plan.emplace(chance.Int(-1, kRounds * options.seats), fault);
    }
  }

  /// Throws at the first thing that is amiss.
  std::string Play() {
    const auto guests = humans | std::views::drop(1);
    for (Human& guest : guests) Launch(guest);
    ListenUntil([&] { return std::ranges::none_of(guests, &std::string::empty, &Human::id); });
    Launch(humans.front());
    ListenUntil([&] { return std::ranges::all_of(humans, &Human::seated); });

    const auto allDone = [&] {
      return std::ranges::none_of(humans, [](const Human& h) { return h.process.has_value(); });
    };
    for (const auto& [due, fault] : plan) {
      ListenUntil([&, due = due] { return version >= due || allDone(); });
      Dawdle();
      Inflict(fault);
    }
    ListenUntil(allDone);
    fingerprints.CheckKeptCame();

    std::set<std::string> results;
    for (const Human& human : humans) {
      if (!human.gone) results.insert(human.result);
    }
    if (results.size() != 1 || results.contains(""))
      throw std::runtime_error("the devices disagree on the result");
    return *results.begin();
  }

  FriendMatch(const FriendMatch&) = delete;
  FriendMatch& operator=(const FriendMatch&) = delete;
  /// Whatever has failed, no server is left stopped.
  ~FriendMatch() {
    if (serverStopped) server.Continue();
  }

  struct Evidence {
    /// Running, stopped, or how it ended, as it was when the match failed.
    std::string server;
    /// Empty when it couldn't be written.
    std::filesystem::path serverLog;
    /// The devices' folders, with the server's log, when --keep-failed asks for them.
    std::optional<std::filesystem::path> folders;
  };

  /// Stops the devices, and keeps the server's log: with their folders where --keep-failed says, or else in
  /// the temporary folder.
  Evidence KeepEvidence() {
    // Before it goes on, so that a server that had merely been stopped is told from one that ended.
    Evidence evidence{.server = server.Process().Describe()};
    for (Human& human : humans) human.process.reset();
    // So that it has written its log.
    if (std::exchange(serverStopped, false)) server.Continue();
    const std::string name = fmt::format("friend-match-{}", options.seed);
    const auto unused = [&](const std::filesystem::path& in, const std::string& suffix) {
      std::filesystem::path kept = in / (name + suffix);
      for (int n = 2; std::filesystem::exists(kept); ++n) kept = in / fmt::format("{}-{}{}", name, n, suffix);
      return std::filesystem::absolute(kept);
    };
    if (options.keepFailed.empty()) {
      evidence.serverLog = unused(std::filesystem::temp_directory_path(), "-server.log");
      // The report is still to be printed, with what failed first.
      if (!platform::ReplaceFile(evidence.serverLog, server.Log())) evidence.serverLog.clear();
      return evidence;
    }
    std::ignore = platform::ReplaceFile(folder / "server.log", server.Log());
    evidence.folders = unused(options.keepFailed, "");
    std::filesystem::copy(folder.Path(), *evidence.folders, std::filesystem::copy_options::recursive);
    evidence.serverLog = *evidence.folders / "server.log";
    return evidence;
  }

  std::vector<std::string> inflicted;

 private:
  std::vector<std::string> ServerOptions() const {
    if (!options.faults.contains(Fault::Guest) && !options.faults.contains(Fault::Owner)) return {};
    return {"--abandon-after", std::to_string(options.abandonAfter)};
  }

  void Launch(Human& human) {
    std::vector<std::string> command = {platform::ProgramFolder() / "commonwood-autoplay",
                                        "--seed=" + std::to_string(chance.Int(0, 1 << 30)),
                                        "--player=" + options.player,
                                        "--pace=" + std::to_string(options.pace),
                                        "device",
                                        human.nickname,
                                        folder / human.nickname,
                                        server.Url()};
    if (options.faults.contains(Fault::Delay)) command.emplace_back("--unreliable");
    if (options.faults.contains(Fault::Stale)) command.emplace_back("--stale");
    if (!human.quits.empty()) command.push_back("--quit-from=" + std::to_string(human.quits.front()));
    if (!human.offlines.empty())
      command.push_back("--offline-from=" + std::to_string(human.offlines.front()));
    if (!human.freezes.empty()) command.push_back("--frozen-from=" + std::to_string(human.freezes.front()));
    if (human.played >= 0) command.push_back("--played=" + std::to_string(human.played));
    if (&human == &humans.front()) {
      command.push_back("--bots=" + std::to_string(options.seats - options.humans));
      for (const Human& guest : humans | std::views::drop(1)) command.push_back("--guest=" + guest.id);
    }
    human.process.emplace(command);
    ++human.launches;
  }

  /// The devices bound every wait of their own, so this one ends too.
  void ListenUntil(const std::function<bool()>& condition) {
    while (!condition()) {
      // Else the devices would only give up on it minutes later.
      if (!serverDown && server.Process().HasEnded())
        throw std::runtime_error("the server has crashed: " + server.Process().Describe());
      for (Human& human : humans) {
        if (!human.process) continue;
        const bool ended = human.process->HasEnded();
        const int launch = human.launches;
        Listen(human);
        // One that has quit is running again.
        if (ended && human.process && human.launches == launch)
          throw std::runtime_error(human.nickname + " has crashed");
      }
      std::this_thread::sleep_for(2ms);
    }
  }

  void Listen(Human& human) {
    for (std::string line; human.process && !(line = human.process->ReadLine(0ms)).empty();) {
      const std::string rest = line.substr(line.find(' ') + 1);
      if (line.starts_with("id ")) {
        human.id = rest;
      } else if (line == "seated") {
        human.seated = true;
      } else if (const std::optional<int> at = fingerprints.Hear(line)) {
        if (line.starts_with("turn ")) version = std::max(version, *at);
        if (line.starts_with("kept ")) human.kept.push_back(*at);
      } else if (line.starts_with("offline ")) {
        server.Kill();
        serverDown = true;
        serverStopped = false;
        wentOffline = &human;
        const std::string way = rest.substr(rest.find(' ') + 1);
        inflicted.push_back(fmt::format("server gone as {} ended the turn at {}, left by the {}",
                                        human.nickname, std::stoi(rest), way));
      } else if (line.starts_with("frozen ")) {
        // A server that a restart has taken away is left to it: the device waits for a later turn.
        const bool away = serverDown;
        if (!away) {
          server.Pause();
          serverStopped = true;
          wentOffline = &human;
          human.told = false;
          const std::string way = rest.substr(rest.find(' ') + 1);
          inflicted.push_back(fmt::format("server stopped as {} played the turn at {}, left by the {}",
                                          human.nickname, std::stoi(rest), way));
        }
        // The device runs no frame until then.
        if (!platform::ReplaceFile(folder / human.nickname / kServerStopped, away ? kServerAway : ""))
          throw std::runtime_error("the device can't be told that the server has stopped");
      } else if (line.starts_with("told ")) {
        human.told = true;
      } else if (line == "left") {
        CheckTold(human);
        BringServerBack();
      } else if (line.starts_with("result ")) {
        human.result = rest;
      } else if (line == "done") {
        if (human.process->Wait() > 0) throw std::runtime_error(human.nickname + " has failed on quitting");
        human.process.reset();
      } else if (line.starts_with("quit ")) {
        if (human.process->Wait() != 0) throw std::runtime_error(human.nickname + " has failed on quitting");
        CheckTold(human);
        human.played = std::stoi(rest);
        const auto done = [&human](int due) { return due <= human.played; };
        std::erase_if(human.quits, done);
        std::erase_if(human.offlines, done);
        std::erase_if(human.freezes, done);
        inflicted.push_back(fmt::format("{} quit on ending the turn at {}", human.nickname, human.played));
        BringServerBack();
        Launch(human);
      } else {
        throw std::runtime_error(human.nickname + ' ' + line);
      }
    }
  }

  /// Lets any part of a turn go by.
  void Dawdle() {
    const auto end =
        RealClock::now() + std::chrono::duration<float>(chance.Float(0, kTurnSeconds) / options.pace);
    ListenUntil([end] { return RealClock::now() >= end; });
  }

  void Inflict(Fault fault) {
    if (fault == Fault::Restart) {
      // It is away already, or stopped, for a device that is leaving without it.
      if (serverDown || serverStopped) return;
      server.Kill();
      serverDown = true;
      Dawdle();
      // A device that has meanwhile begun to leave for want of the server brings it back once it has left.
      if (!wentOffline) {
        server.Start();
        serverDown = false;
      }
      return Note("server killed");
    }
    Human& victim =
        humans[fault == Fault::Owner ? 0 : chance.Int(fault == Fault::Guest ? 1 : 0, options.humans)];
    const bool forGood = fault != Fault::Kill;
    if (!victim.process || (forGood && std::ranges::count(humans, false, &Human::gone) == 1)) return;
    victim.process->Stop(SIGKILL);
    Listen(victim);  // What it said before still counts.
    victim.process.reset();
    // A device that was leaving without the server will never say that it has left.
    if (&victim == wentOffline) BringServerBack();
    victim.gone = forGood;
    // The server gives its seat to another, who rightly plays the turn that it may not have sent.
    if (forGood) {
      for (const int kept : victim.kept) fingerprints.ForgetKept(kept);
    }
    Note(victim.nickname + (forGood ? " gone" : " killed"));
    if (forGood) return;
    Dawdle();
    Launch(victim);
  }

  void BringServerBack() {
    if (serverStopped) server.Continue();
    if (serverDown) server.Start();
    serverDown = serverStopped = false;
    wentOffline = nullptr;
  }

  /// A device that leaves while the server is stopped must have been told that its turn is kept.
  void CheckTold(const Human& human) const {
    if (serverStopped && wentOffline == &human && !human.told)
      throw std::runtime_error(human.nickname + " left without being told that its turn is kept");
  }

  void Note(const std::string& what) { inflicted.push_back(fmt::format("{} at {}", what, version)); }

  const FriendMatchOptions& options;
  engine::Random chance;
  driver::TemporaryFolder folder;
  driver::ServerProcess server;
  /// Killed on purpose.
  bool serverDown = false;
  /// Stopped on purpose, with its connections kept.
  bool serverStopped = false;
  /// The device for which it was killed or stopped, until it has left.
  const Human* wentOffline = nullptr;
  std::deque<Human> humans;  ///< The owner first.
  /// By the version from which each is due.
  std::multimap<int, Fault> plan;
  Fingerprints fingerprints;
  int version = -1;
};

}  // namespace

bool PlayFriendMatch(const FriendMatchOptions& options) {
  FriendMatch match(options);
  nlohmann::ordered_json report = {
      {"seed", options.seed}, {"humans", options.humans}, {"seats", options.seats}};
  try {
    report["result"] = match.Play();
  } catch (const std::runtime_error& failure) {
    report["failure"] = failure.what();
    const auto evidence = match.KeepEvidence();
    report["server"] = evidence.server;
    report["serverLog"] = evidence.serverLog;
    if (evidence.folders) report["logs"] = *evidence.folders;
  }
  report["faults"] = match.inflicted;
  fmt::print("{}\n", report.dump());
  std::fflush(stdout);
  return report.contains("result");
}

}  // namespace autoplay
