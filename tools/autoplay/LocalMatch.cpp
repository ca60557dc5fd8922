/*
 * Starts a room host as a child process and takes the game through the menus into its room, until
 * a match against that host has been set up. The LocalHost constructor chooses the ports and waits
 * for the host's first line of output, so the room is there before JoinLocalRoom looks for it.
 * JoinLocalRoom hands the same settings to the game, clicks its way in and checks after each step
 * what the menu or the match shows. A step that fails ends in an exception with its own message.
 */
#include "autoplay/LocalMatch.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "board/PlayerController.h"
#include "engine/ui/InputField.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/PlayerLobby.h"
#include "online/MultiplayerController.h"
#include "platform/Files.h"
#include "scenes/startup/LocalNetwork.h"

namespace autoplay {
namespace {

using namespace commonwood;
using namespace std::chrono_literals;

/// The host names itself so.
constexpr const char* kHost = "Hazel";
constexpr const char* kNickname = "Robin";
/// In game seconds, which keep pace with real ones while the room is open.
constexpr float kPatience = 60;

// The address leaves sin_port at zero, so bind lets the system choose an unused port, and
// getsockname reads back which one it was. UDP and TCP ports are counted apart, hence the type.
std::uint16_t FreePort(int type) {
  const int descriptor = socket(AF_INET, type | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const bool found = descriptor >= 0 && bind(descriptor, generic, length) == 0 &&
                     getsockname(descriptor, generic, &length) == 0;
  // Kept before close, which may overwrite errno.
  const int error = errno;
  if (descriptor >= 0) close(descriptor);
  if (!found) throw std::system_error(error, std::generic_category(), "no free loopback port");
  return ntohs(address.sin_port);
}

void Expect(bool holds, const std::string& otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

const PlayerLobby* FirstRow(const std::function<bool(const PlayerLobby&)>& holds) {
  const auto& rows = Menu().players;
  const auto row = std::ranges::find_if(rows, [&holds](const auto& each) { return holds(*each); });
  return row == rows.end() ? nullptr : row->Get();
}

/// The row that the player fills in.
const PlayerLobby* OwnRow() {
  return FirstRow([](const PlayerLobby& row) { return row.PlayerName->Self().IsActive(); });
}

const PlayerLobby* RowOf(const std::string& id) {
  return FirstRow([&id](const PlayerLobby& row) { return row.GetId() == id; });
}

// Gives id and name of each row, as in "0:Hazel 1:Robin".
std::string Rows() {
  std::vector<std::string> rows;
  for (const auto& row : Menu().players) rows.push_back(row->GetId() + ':' + row->p->nombre);
  return fmt::format("{}", fmt::join(rows, " "));
}

}  // namespace

LocalHost::LocalHost() {
  // Another program may take a free port before the host does.
  for (int triesLeft = 10; triesLeft > 0; --triesLeft) {
    settings.broadcastPort = FreePort(SOCK_DGRAM);
    settings.port = FreePort(SOCK_STREAM);
    // On a further try, emplace first destroys the former ChildProcess, which kills that host and
    // waits for its end, so two hosts never share the folder.
    process.emplace(std::vector<std::string>{platform::ProgramFolder() / "commonwood-lan-host",
                                             "--lan-broadcast-port", std::to_string(settings.broadcastPort),
                                             "--lan-port", std::to_string(settings.port), "--data-dir",
                                             folder.Path()});
    // It prints its room's rows once the room is up.
    if (!process->ReadLine(30s).empty()) return;
  }
  throw std::runtime_error("commonwood-lan-host didn't host a room. Has it been built?");
}

void JoinLocalRoom(driver::GameDriver& game, const LocalHost& host) {
  game.ToMainMenu(kNickname);
  Hub().local = LocalNetworkTemplate(host.settings);
  // The host keeps real time, and the list is refreshed every ten seconds.
  const float pace = std::exchange(game.options.pace, 1.F);
  game.Click("Local play");
  Expect(game.RunUntil([&game] { return game.CanClick("JoinRoom"); }, kPatience), "the room wasn't listed");
  game.Click("JoinRoom");

  const auto seated = [] {
    const PlayerLobby* own = OwnRow();
    const PlayerLobby* host = RowOf("0");
    // Either row may still be missing while RunUntil asks, so the pointers are tested before they
    // are followed.
    return Menu().players.size() == 2 && own && own->p->nombre == kNickname &&
           own->GetId() == Hub().multiplayer->GetLocalID() && host && host->p->nombre == kHost && host->ready;
  };
  Expect(game.RunUntil(seated, kPatience),
         "the room doesn't show its host and the player as they are: " + Rows());
  game.Click("ReadyButton");
  Expect(game.RunUntil([] { return Hub().ready; }, kPatience), "the match didn't start");
  // Only the steps in the room need real time; from here the caller's pace holds again.
  game.options.pace = pace;

  const PlayerController& seats = *Hub().playerController;
  const std::vector<PlayerPtr>& others = seats.enemies;
  // The size is tested before others[0] is read, so an empty list gives the message below and not
  // a bad access.
  Expect(seats.GetPlayerId() == Hub().friendId && others.size() == 1 && others[0]->id == "0" &&
             others[0]->isBot && others[0]->color != seats.GetPlayer().color,
         "the host isn't the player's one opponent, played here");
}

}  // namespace autoplay
