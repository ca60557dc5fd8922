#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace commonwood {

// What a transport announces about one room.
struct RoomListing {
  std::string host;
  int memberLimit = 0;
  int bots = 0;
  int members = 0;

  bool operator==(const RoomListing&) const = default;
};

// Reads "limit-bots-host-members". A host on the local network announces only "name-members"; its room is
// listed under its address. The text comes from strangers: anything else, or a room no table could seat,
// gives nothing.
std::optional<RoomListing> ParseRoomListing(std::string_view text, std::string_view address);

/// What lies between the dashes.
std::vector<std::string_view> RoomFields(std::string_view text);
/// A nickname as one such field.
std::string EscapeDashes(std::string_view nickname);

}  // namespace commonwood
