/*
 * Makes a new Autoplayer for the given driver by name; the bot takes no seed, and an unknown name
 * throws std::invalid_argument instead of giving null.
 */
#include "driver/Autoplayer.h"

#include "driver/BotPlayer.h"
#include "driver/MonkeyPlayer.h"

namespace driver {

std::unique_ptr<Autoplayer> MakeAutoplayer(std::string_view kind, Driver& driver, std::uint64_t seed) {
  if (kind == "bot") return std::make_unique<BotPlayer>(driver);
  if (kind == "careful") return std::make_unique<CarefulPlayer>(driver, seed);
  if (kind == "monkey") return std::make_unique<MonkeyPlayer>(driver, seed);
  throw std::invalid_argument(fmt::format("There is no player \"{}\"", kind));
}

}  // namespace driver
