/*
 * Reads room announcements and prepares nicknames for them. Dashes separate the fields, so a
 * nickname's own are escaped beforehand and restored only after the split.
 */
#include "menus/lobby/RoomListing.h"

#include "board/Player.h"
#include "platform/Strings.h"

namespace commonwood {
namespace {

constexpr int kMostMembers = kMaxSeats + 1;  // A store lobby keeps one place more than the table has seats.
constexpr int kMostBots = kMaxSeats - 1;
constexpr int kLocalMemberLimit = 2;
constexpr std::string_view kEscapedDash = "{_@_}";

// Only the upper bound is checked: the dash is the separator, so no field can carry a minus sign.
std::optional<int> NumberUpTo(int most, std::string_view field) {
  const std::optional<int> number = platform::ParseNumber<int>(field);
  // An empty optional compares less than any number, so a failed parse passes the test and is
  // returned as it is, still empty.
  return number <= most ? number : std::nullopt;
}

}  // namespace

std::string EscapeDashes(const std::string& nickname) {
  return platform::ReplaceAll(nickname, "-", kEscapedDash);
}

std::optional<RoomListing> ParseRoomListing(std::string_view text, std::string_view address) {
  const auto fields = platform::Split(text, '-');
  const auto members = NumberUpTo(kMostMembers, fields.back());
  if (!members) return std::nullopt;
  if (fields.size() == 2) return RoomListing{std::string(address), kLocalMemberLimit, 0, *members};
  if (fields.size() != 4) return std::nullopt;

  const auto limit = NumberUpTo(kMostMembers, fields[0]);
  const auto bots = NumberUpTo(kMostBots, fields[1]);
  if (!limit || *limit < 2 || !bots) return std::nullopt;
  // "2-0-Ann{_@_}Lee-1" gives the host "Ann-Lee", a limit of 2, no bots and 1 member.
  return RoomListing{platform::ReplaceAll(fields[2], kEscapedDash, "-"), *limit, *bots, *members};
}

}  // namespace commonwood
