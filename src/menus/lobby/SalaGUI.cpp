/*
 * Fills one entry of the room list from an announcement and removes it after a silence. Init
 * starts a single routine that measures from the last UpdateTime, so a repeated announcement needs
 * only that call.
 */
#include "menus/lobby/SalaGUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MainController.h"
#include "menus/lobby/RoomListing.h"

namespace commonwood {

namespace {

constexpr float kFreeSeatAlpha = 0.6F;

}  // namespace

bool SalaGUI::Init(const std::string& data, const std::string& address) {
  const std::optional<RoomListing> room = ParseRoomListing(data, address);
  if (!room) {
    LogWarning("The room announced by {} can't be read", address);
    return false;
  }
  ip = address;
  ipText->text = room->host;
  players = room->memberLimit;
  bots = room->bots;
  current = room->members;

  for (int seat = 1; const Link<Image>& icon : playerIcon) {
    // Counting starts at 1 because the host has no icon. With a limit of 4 and 2 members, three
    // icons show, the first opaque and the others faded.
    icon->Self().SetActive(seat < players);
    icon->color.a = seat++ >= current ? kFreeSeatAlpha : 1;
  }
  for (int bot = 0; const Link<Image>& icon : botIcon) icon->Self().SetActive(bot++ < bots);
  // Comes before the routine, which would otherwise measure the silence from 0.
  UpdateTime();
  StartRoutine(TimeToLife());
  return true;
}

void SalaGUI::UpdateTime() { date = Time().unscaledNow; }

Routine SalaGUI::TimeToLife() {
  while (Time().unscaledNow - date < TTL) co_await Seconds(1);
  Hub().RemoveLobby(*this);
}

void SalaGUI::Connect() const {
  Hub().SetBots(bots);
  Hub().SetEnemies(players - 1);
  Hub().JoinLobby(ip);
}

}  // namespace commonwood
