// Hosts a room on the local network, which no button of the game does. It greets each newcomer with its
// nickname, and prints the room's rows as "id:name" whenever they change.

#include <CLI/CLI.hpp>

#include "driver/GameDriver.h"
#include "match/MainController.h"
#include "menus/MenuGuiController.h"
#include "menus/lobby/PlayerLobby.h"
#include "online/MultiplayerController.h"
#include "online/NetAction.h"
#include "scenes/startup/LocalNetwork.h"

namespace commonwood {
namespace {

// Two rows give "id1:name1 id2:name2", and an empty room gives an empty string.
std::string Rows() {
  std::vector<std::string> rows;
  for (const Link<PlayerLobby>& row : Menu().players) rows.push_back(row->GetId() + ':' + row->p->nombre);
  return fmt::format("{}", fmt::join(rows, " "));
}

void Host(const platform::LanSettings& settings, const std::filesystem::path& dataFolder) {
  driver::GameDriver game({.dataFolder = dataFolder});
  game.ToMainMenu("Hazel");
  // Replaced before the click on "Local play", so that what the click starts finds the given
  // settings.
  Hub().local = LocalNetworkTemplate(settings);
  game.Click("Local play");
  Hub().multiplayer->NewMatch();
  if (!Hub().multiplayer->IsOwner) throw std::runtime_error("can't host on that address and port");

  game.options.pace = 1;
  std::string printed;
  // Runs until the lobby is left. The count starts at 1 for the host itself, and an empty list is
  // also taken as 1, or the host's own row would look like a newcomer.
  for (std::size_t members = 1; Hub().InLobby(); game.Step()) {
    const std::size_t present = std::max<std::size_t>(Menu().players.size(), 1);
    // exchange() stores the new count and gives the old one, so only growth sends the nickname: 1
    // to 2 does, 2 to 1 doesn't.
    if (std::exchange(members, present) < present) {
      Hub().SendAction(PlayerInfoAction(Hub().multiplayer->GetLocalID(), 0, Menu().nickname, true));
    }
    // Compares the rows printed last with those of now, and remembers the new ones in the same
    // step.
    if (std::exchange(printed, Rows()) == Rows()) continue;
    fmt::print("{}\n", printed);
    // Into a pipe, output is held back in a buffer; flushing lets a reader see each change at
    // once.
    std::fflush(stdout);
  }
}

}  // namespace
}  // namespace commonwood

int main(int argc, char** argv) try {
  // The broadcast address of the loopback network, which keeps the room on this machine.
  platform::LanSettings settings{.broadcastAddress = "127.255.255.255"};
  CLI::App app("Hosts a room for local play; on this machine only, unless given another broadcast address");
  app.add_option("--lan-broadcast", settings.broadcastAddress)->capture_default_str();
  app.add_option("--lan-broadcast-port", settings.broadcastPort)->capture_default_str();
  app.add_option("--lan-port", settings.port)->capture_default_str();
  std::filesystem::path dataFolder;
  app.add_option(
      "--data-dir", dataFolder,
      "For its settings and save file; a temporary one, which a killed host leaves behind, if none");
  CLI11_PARSE(app, argc, argv);

  commonwood::Host(settings, dataFolder);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
