#include "autoplay/Device.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "autoplay/Leaving.h"
#include "autoplay/ServerTap.h"
#include "board/PlayerController.h"
#include "driver/Autoplay.h"
#include "driver/GameDriver.h"
#include "driver/MatchChecks.h"
#include "driver/RecordMismatch.h"
#include "match/MainController.h"
#include "match/SaveController.h"
#include "menus/MenuGuiController.h"
#include "online/MsgSender.h"
#include "online/SocketsController.h"
#include "platform/Files.h"
#include "presentation/InGameGuiController.h"
#include "presentation/WinnerLose.h"

namespace autoplay {
namespace {

using namespace commonwood;
using RealClock = std::chrono::steady_clock;

/// Other processes take real time however quick this clock is, so all patience here is in real time.
constexpr std::chrono::seconds kPatience{180};
/// Game seconds in which a player's hand finds the next button.
constexpr float kAtOnce = 1;
/// Game seconds that the game may take to quit, sending a turn that is on its way first.
constexpr float kQuitting = 30;
/// And without a connection, when it only keeps the turn.
constexpr float kLeavingOffline = 5;

/// Tells records apart in a short line.
std::string Fingerprint(const std::string& record) {
  return fmt::format("{:016x}", std::hash<std::string>{}(record));
}

void Tell(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

void Expect(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error(fmt::format("version {}: {}", Hub().version, otherwise));
}

class Device {
 public:
  explicit Device(const DeviceOptions& options)
      : options(options),
        game({.seed = options.seed,
              .dataFolder = options.dataFolder,
              .serverUrl = options.serverUrl,
              .frameSeconds = 0.1F,
              .pace = options.pace}),
        tap(Hub()
                .Self()
                .AddChild("ServerTap")
                .Add<ServerTap>(options.unreliable, options.stale, options.seed)),
        gameTimeOut(Hub().timeOutConnection) {
    Hub().timeOutConnection = options.pace * std::chrono::duration<float>(kPatience).count();
    Hub().turnStarting.AddListener(tap, [this] { CheckTurn(); });
  }

  /// The version of the turn that it had ended when it quit, if it did.
  std::optional<int> Play() {
    const bool newcomer = Hub().friendId.empty();
    Await("the server", [] { return Server().connected(); });
    game.ToMainMenu(options.nickname);
    if (newcomer) {
      Await("an id", [] { return !Hub().friendId.empty(); });
      Tell("id " + Hub().friendId);
      options.guests.empty() ? AcceptInvitation() : Invite();
      Click("ReadyButton");
      Await("the match", [] { return Slot().ID >= 0; });
      Tell("seated");
    } else if (Slot().empty) {
      return std::nullopt;  // Killed in the moment after the result.
    } else {
      Resume();
    }
    return PlayToTheEnd();
  }

 private:
  static MatchData Slot() { return Hub().saveController->LoadSlots().front(); }

  void Await(std::string_view what, const std::function<bool()>& condition, const Action& meanwhile = {}) {
    lastProgress = RealClock::now();
    while (!condition()) {
      if (RealClock::now() > lastProgress + kPatience) {
        throw std::runtime_error(fmt::format("waited in vain for {} ({})", what, driver::DescribeTurn()));
      }
      meanwhile ? meanwhile() : game.Run(0.5F);
    }
  }

  void Click(const char* name) {
    Await(name, [&] { return game.CanClick(name); });
    game.Click(name);
  }

  void ClickWithin(const std::string& parent, const char* name) {
    game.Click(*game.WaitFor(parent).Find(name));
  }

  /// A push message refreshes the social lists, but the sender's quickened clock may have given up on it.
  /// Coming back to the window refreshes them too.
  void AwaitNews(std::string_view what, const std::function<bool()>& condition) {
    Await(what, condition, [&] {
      if (!game.RunUntil(condition, options.pace / 2)) Menu().OnApplicationFocus(true);
    });
  }

  void Invite() {
    Click("Friends");
    for (const std::string& guest : options.guests) {
      Click("FriendIdField");
      game.Type(guest);
      Click("AddFriend");
    }
    AwaitNews("friends", [&] { return Menu().friends.size() == options.guests.size(); });
    for (const char* button : {"Back", "Play online", "With friends", "Continue"}) Click(button);

    const int friends = static_cast<int>(options.guests.size());
    for (int number = 1; number <= friends + options.bots; ++number) {
      const std::string seat = fmt::format("Seat{}", number);
      if (number > 1) ClickWithin(seat, "ChangeSeat");
      ClickWithin(seat, number > friends ? "ChangeSeat" : "ChooseFriend");
      if (number <= friends) Click("PickFriend");
    }
    Click("Send invitations");
  }

  void AcceptInvitation() {
    Click("Friends");
    AwaitNews("a friend request", [] { return !Menu().friendsRequest.empty(); });
    Click("AcceptFriend");
    Click("Back");
    Click("Invitations");
    AwaitNews("an invitation", [] { return !Menu().invitations.empty(); });
    Click("AcceptInvitation");
  }

  /// The server may be down at any of these steps, and the menu then leads back to its start.
  void Resume() {
    Await(
        "the saved match", [] { return Hub().inMultiplayer; },
        [this] {
          const auto buttons = {"OK", "Resume", "Play online", "Back"};
          const auto button =
              std::ranges::find_if(buttons, [this](const char* name) { return game.CanClick(name); });
          if (button != buttons.end()) game.Click(*button);
          game.Run(options.pace / 2);
        });
  }

  std::optional<int> PlayToTheEnd() {
    const driver::MatchChecks& checks = driver::MatchChecks::Attach();
    const auto player = driver::MakeAutoplayer(options.player, game, options.seed);
    Await(
        "the next turn", [this] { return Hub().online.over || LeaveIsDue(); },
        [&] {
          player->Act();
          if (Hub().online.ended) lastEnded = *Hub().online.ended;
          Expect(Hub().inMultiplayer, "the match was left");
          Expect(checks.faults.empty(), checks.faults.empty() ? "" : checks.faults.front());
        });
    if (!Hub().online.over) {
      if (LeaveIsDue(options.offlineFrom)) {
        LeaveOffline();
      } else if (FrozenLeaveIsDue()) {
        LeaveFrozen();
      } else {
        Quit();
      }
      return ownTurn;
    }
    const Player* winner = TellResult();

    const Object& panel = *Hub().GamegUIController->victoryPanel;
    Await("the result", [&] { return panel.IsShown(); });
    const WinnerLose& result = *panel.GetBelow<WinnerLose>();
    const Picture& due = !winner ? result.draw : winner->id == Hub().friendId ? result.win : result.lose;
    Expect(result.image->picture == due, "the wrong result is shown");
    Expect(Slot().empty, "the slot is still taken");
    CheckState();
    return std::nullopt;
  }

  const Player* TellResult() {
    // That record starts no turn, and so CheckTurn never told of it.
    Tell(fmt::format("final {} {}", Hub().version, Fingerprint(tap.records.at(Hub().version))));
    const Player* winner = Hub().playerController->GetWinner();
    Tell(fmt::format("result {} at version {}", winner ? winner->nombre + " wins" : "draw", Hub().version));
    return winner;
  }

  /// The seat's own turn has just been ended, and its record not yet sent.
  bool LeaveIsDue(int from) const {
    const MainController& hub = Hub();
    return from >= 0 && ownTurn >= from && hub.IsLocal() && hub.version == ownTurn && hub.GamegUIController &&
           hub.GamegUIController->turnOver;
  }
  /// The server was stopped for this turn.
  bool FrozenLeaveIsDue() const { return LeaveIsDue(options.frozenFrom) && frozenAt == ownTurn; }
  bool LeaveIsDue() const {
    return LeaveIsDue(options.quitFrom) || LeaveIsDue(options.offlineFrom) || FrozenLeaveIsDue();
  }

  /// The server goes as the turn ends, and the player leaves by one of the three ways out. The game must let
  /// go at once, keeping the turn's record, which it sends once the server is back.
  void LeaveOffline() {
    const Way due = static_cast<Way>((options.seed + static_cast<std::uint64_t>(ownTurn)) % 3);
    // Behind "Connection lost" the pause menu is out of reach: it is left before the server goes. Where the
    // conductor's restart has taken the server away already, the way there is leads to the main menu.
    const bool first = due == Way::PauseMenu;
    Way way = first ? LeaveMatch(game, due, kAtOnce) : due;
    Tell(fmt::format("offline {} {}", ownTurn, kWays.at(static_cast<int>(way))));
    // No frame runs meanwhile, so that the turn's record is made only once the server has gone.
    const auto giveUp = RealClock::now() + kPatience;
    while (Server().connected()) {
      Expect(RealClock::now() < giveUp, "the server didn't go");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!first) way = LeaveMatch(game, way, kLeavingOffline);
    Expect(game.RunUntil([way] { return HasLeft(way); }, kLeavingOffline),
           fmt::format("without a connection, it didn't let go within {} s", kLeavingOffline));

    // The turn went to the server at the click that ended it, which may have taken it before it went.
    const std::map<int, OnlineMatch::Upload> kept = Hub().saveController->outbox.Turns();
    Expect(kept.size() <= 1, "more than the turn ended offline is kept on the device");
    TellKept(kept);
    if (way != Way::MainMenu || kept.empty()) return;

    Tell("left");
    Await("the kept turn to reach the server", [] { return Hub().saveController->outbox.Empty(); });
    game.CloseWindow();
    Expect(game.RunUntil([] { return App().IsQuitting(); }, kQuitting), "the menu didn't quit the game");
  }

  /// The server stops answering as the turn ends, but keeps the connection, and the player leaves by one of
  /// the three ways out. Whatever ends the wait, the player must be told that the turn is kept; once the
  /// server goes on, it takes the turn, and the sheet that told of it goes.
  void LeaveFrozen() {
    // A turn kept by an earlier run may have been told as this one started.
    const int toldBefore = toldKept;
    // As the game's own: a server that answers nothing ends the match after that silence, which may come
    // before the wait for the turn is over.
    Hub().timeOutConnection = gameTimeOut;
    const Way way = LeaveMatch(game, FrozenWay(), kAtOnce);
    Expect(game.RunUntil([way] { return HasLeft(way); }, kQuitting),
           fmt::format("it didn't let go within {} s", kQuitting));

    const std::map<int, OnlineMatch::Upload> kept = Hub().saveController->outbox.Turns();
    Expect(kept.size() == 1, "the turn ended for the stopped server isn't kept on the device");
    TellKept(kept);
    const auto shown = [this] { return game.Sees("Your turn is kept"); };
    if (way == Way::MainMenu) Expect(game.RunUntil(shown, kAtOnce), "it isn't shown that the turn is kept");
    const int told = toldKept - toldBefore;
    Expect(told == 1, fmt::format("it was told {} times that the turn is kept", told));
    Tell(fmt::format("told {}", kept.begin()->second.version));
    if (way != Way::MainMenu) return;

    Tell("left");
    Await("the kept turn to reach the server", [] { return Hub().saveController->outbox.Empty(); });
    Expect(game.RunUntil([&] { return !shown(); }, kAtOnce), "the sheet outlived the kept turn");
    game.CloseWindow();
    Expect(game.RunUntil([] { return App().IsQuitting(); }, kQuitting), "the menu didn't quit the game");
  }

  /// Of the turn that the player ended last: as the device keeps it, or as it went to the server, which has
  /// taken it.
  void TellKept(const std::map<int, OnlineMatch::Upload>& kept) {
    const OnlineMatch::Upload& turn = kept.empty() ? lastEnded : kept.begin()->second;
    Expect(turn.version == ownTurn + 1, "the turn that was ended isn't the one that is kept");
    Tell(fmt::format("kept {} {}", turn.version, Fingerprint(turn.data)));
  }

  /// By the match's menu button and the pause menu's Quit, until the game has quit.
  void Quit() {
    // Where the conductor's restart has taken the server away, the main menu is the way there is, and its
    // window closes the game.
    if (LeaveMatch(game, Way::PauseMenu, kAtOnce) != Way::PauseMenu) game.CloseWindow();
    Expect(game.RunUntil([] { return App().IsQuitting(); }, kQuitting),
           fmt::format("the pause menu's Quit didn't quit the game within {} s", kQuitting));
    // The turn was the last, and its record has come back: the slot is gone, and so is the result.
    if (Hub().online.over) TellResult();
  }

  void CheckTurn() {
    CheckState();
    CheckHandOver();
    const MainController& hub = Hub();
    if (hub.IsLocal() || (hub.ImOwner() && hub.playerController->GetCurrentPlayer().isBot)) {
      Expect(std::exchange(lastPlayed, hub.version) != hub.version,
             hub.version == options.played ? "the turn that it had ended before it quit starts again"
                                           : "the turn starts a second time");
    }
    if (hub.IsLocal()) ownTurn = hub.version;
    lastProgress = RealClock::now();
    Tell(fmt::format("turn {} {}", hub.version, Fingerprint(tap.records.at(hub.version))));
    if (hub.IsLocal() && IsDue(options.frozenFrom) && !IsDue(options.offlineFrom)) StopServerForTheTurn();
  }

  bool IsDue(int from) const { return from >= 0 && ownTurn >= from; }

  /// The server stops answering, but keeps the connection, before the player ends the turn: the turn goes to
  /// it from the click that ends it, and must not be taken before the player has left. A server that the
  /// conductor's restart has taken away meanwhile is left as it is, and a later turn stops it.
  void StopServerForTheTurn() {
    // One that was killed as it left the server stopped before may have left the sign behind.
    const std::filesystem::path stopped = options.dataFolder / kServerStopped;
    std::filesystem::remove(stopped);
    if (!Server().connected()) return;
    Tell(fmt::format("frozen {} {}", ownTurn, kWays.at(static_cast<int>(FrozenWay()))));
    // No frame runs meanwhile.
    const auto giveUp = RealClock::now() + kPatience;
    while (!std::filesystem::exists(stopped)) {
      Expect(RealClock::now() < giveUp, "the server didn't stop");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const bool away = platform::ReadFile(stopped).value_or("") == kServerAway;
    std::filesystem::remove(stopped);
    if (!away) frozenAt = ownTurn;
  }

  Way FrozenWay() const { return static_cast<Way>((options.seed + static_cast<std::uint64_t>(ownTurn)) % 3); }

  /// A version on the server is one turn: its record gives the turn to the seat after the one that the
  /// version before gave it to.
  void CheckHandOver() {
    const int version = Hub().version;
    const auto before = tap.records.find(version - 1);
    if (version < 1 || before == tap.records.end()) return;
    const auto turnOf = [](const std::string& text) {
      const MatchData record = MsgSender::DeserializeData(text).value();
      const Player* seat = record.FindSeat(record.currentPlayer);
      return std::pair(seat ? seat->turno : -1, static_cast<int>(record.players.size()));
    };
    const auto [last, seats] = turnOf(before->second);
    const int now = turnOf(tap.records.at(version)).first;
    Expect(last >= 0 && now == (last + 1) % seats,
           fmt::format("the turn goes from the seat in place {} to the one in place {}", last, now));
  }

  void CheckState() {
    const MatchData record = MsgSender::DeserializeData(tap.records.at(Hub().version)).value();
    // Since that record the server may have told of a player who has gone.
    for (const PlayerPtr& seat : record.players) {
      if (Hub().playerController->GetPlayerByID(seat->id).isBot) seat->SetBot();
    }
    const std::string mismatch = driver::RecordMismatch(record);
    Expect(mismatch.empty(), "not as in the record: " + mismatch);
  }

  const DeviceOptions& options;
  driver::GameDriver game;
  ServerTap& tap;
  /// The game's own patience with a silent server.
  float gameTimeOut;
  RealClock::time_point lastProgress;
  /// The version at which the last turn that this device played started, be it before it quit.
  int lastPlayed = options.played;
  int ownTurn = -1;
  /// The own turn for which the server was stopped.
  int frozenAt = -1;
  /// The last turn that the player ended, as it went to the server.
  OnlineMatch::Upload lastEnded;
  /// Starting over from the record would hide the very faults that this is looking for.
  platform::LogTap outOfStep{[](platform::LogLevel, std::string_view line) {
    if (line.starts_with("Out of step") || line.starts_with("Dropped")) Tell(fmt::format("failed: {}", line));
  }};
  /// In the window's way out, the game has quit before the sheet could show.
  std::atomic<int> toldKept = 0;
  platform::LogTap toldTap{[this](platform::LogLevel, std::string_view line) {
    if (line.starts_with("Telling the player: Your turn is kept")) ++toldKept;
  }};
};

}  // namespace

void PlayOnDevice(const DeviceOptions& options) {
  std::filesystem::create_directories(options.dataFolder);
  platform::LogToFile(options.dataFolder / "game.log");
  try {
    // The game quits as the real one does: its engine goes, and tells every component first.
    const std::optional<int> quitAfter = Device(options).Play();
    Tell(quitAfter ? fmt::format("quit {}", *quitAfter) : "done");
  } catch (const std::exception& failure) {
    Tell(fmt::format("failed: {}", failure.what()));
  }
}

}  // namespace autoplay
