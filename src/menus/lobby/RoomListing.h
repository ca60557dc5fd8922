#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace commonwood {

/// What a transport announces about one room.
struct RoomListing {
  std::string host;
  int memberLimit = 0;
  int bots = 0;
  int members = 0;

  bool operator==(const RoomListing&) const = default;
};

/// Reads "limit-bots-host-members". A host on the local network announces only "name-members"; its room is
/// listed under its address. The text comes from strangers: anything else, or a room no table could seat,
/// gives nothing.
std::optional<RoomListing> ParseRoomListing(std::string_view text, std::string_view address);

/// A nickname as a field of that text.
std::string EscapeDashes(const std::string& nickname);

}  // namespace commonwood
