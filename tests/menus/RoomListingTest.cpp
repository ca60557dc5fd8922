/*
 * Checks how a room's announced text and address become a listing, and that malformed or
 * impossible texts yield none.
 */
#include "menus/lobby/RoomListing.h"

#include <gtest/gtest.h>

namespace commonwood {
namespace {

TEST(RoomListing, ReadsStoreLobbiesAndLocalHosts) {
  EXPECT_EQ(ParseRoomListing("4-1-Anne{_@_}Marie{_@_}-2", "77"), (RoomListing{"Anne-Marie-", 4, 1, 2}));
  // This form carries no name or seats, so the address serves as the name and the seats default to
  // 2.
  EXPECT_EQ(ParseRoomListing("Ejemplo-0", "192.168.1.7"), (RoomListing{"192.168.1.7", 2, 0, 0}));
}

TEST(RoomListing, RefusesGarbledAndImpossibleRooms) {
  for (const char* text :
       {"", "-", "---", "4", "4-1-2", "4-1-Ann-", "four-1-Ann-2", "4-1x-Ann-2", "4--1-Ann-2", "4-1-A-nn-2",
        "0-1-Ann-0", "4-900-Ann-2", "99999999999-1-Ann-2", "Ejemplo-many"}) {
    EXPECT_FALSE(ParseRoomListing(text, "77")) << text;
  }
}

}  // namespace
}  // namespace commonwood
