/*
 * Counts the seats that show a bot or an enemy and gives the hub both numbers before it starts the
 * match.
 */
#include "menus/setup/ConfigureMatch.h"

#include "match/MainController.h"
#include "menus/setup/Slot.h"

namespace commonwood {

void ConfigureMatch::StartGame() {
  Hub().SetBots(CountSeats(slots, &Slot::Bot));
  Hub().SetEnemies(CountSeats(slots, &Slot::Enemy));
  Hub().NewMatch();
}

void ConfigureMatch::SelectNetWorking() { Hub().GenerateAndroidGame(); }

}  // namespace commonwood
