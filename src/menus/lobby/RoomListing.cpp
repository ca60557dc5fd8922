#include "menus/lobby/RoomListing.h"

#include <fmt/format.h>

#include <charconv>

#include "board/Player.h"

namespace commonwood {
namespace {

constexpr int kMostMembers = kMaxSeats + 1;  // A store lobby keeps one place more than the table has seats.
constexpr int kMostBots = kMaxSeats - 1;
constexpr int kLocalMemberLimit = 2;
constexpr std::string_view kEscapedDash = "{_@_}";

std::optional<int> NumberUpTo(int most, std::string_view field) {
  int number = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  if (error != std::errc{} || end != field.data() + field.size() || number > most) return std::nullopt;
  return number;
}

std::string Unescaped(std::string_view field) {
  std::string host;
  for (size_t at = 0; (at = field.find(kEscapedDash)) != field.npos;) {
    host.append(field.substr(0, at)).push_back('-');
    field.remove_prefix(at + kEscapedDash.size());
  }
  return host.append(field);
}

}  // namespace

std::vector<std::string_view> RoomFields(std::string_view text) {
  std::vector<std::string_view> fields;
  for (size_t dash; (dash = text.find('-')) != text.npos; text.remove_prefix(dash + 1)) {
    fields.push_back(text.substr(0, dash));
  }
  fields.push_back(text);
  return fields;
}

std::string EscapeDashes(std::string_view nickname) {
  return fmt::to_string(fmt::join(RoomFields(nickname), kEscapedDash));
}

std::optional<RoomListing> ParseRoomListing(std::string_view text, std::string_view address) {
  const auto fields = RoomFields(text);
  const auto members = NumberUpTo(kMostMembers, fields.back());
  if (!members) return std::nullopt;
  if (fields.size() == 2) return RoomListing{std::string(address), kLocalMemberLimit, 0, *members};
  if (fields.size() != 4) return std::nullopt;

  const auto limit = NumberUpTo(kMostMembers, fields[0]);
  const auto bots = NumberUpTo(kMostBots, fields[1]);
  if (!limit || *limit < 2 || !bots) return std::nullopt;
  return RoomListing{Unescaped(fields[2]), *limit, *bots, *members};
}

}  // namespace commonwood
