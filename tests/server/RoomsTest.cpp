/*
 * Plays out the life of a room through the fixture's devices: invitation, answers, ready rows,
 * leaving, and the match that follows. SetUp has Ann invite Bob and Cyd and open the room, so a
 * test begins with two unanswered invitations. The helpers send a guest's requests, and the tests
 * then take the events that each device was sent. Events stay on a device until they are taken or
 * forgotten, so leftovers of one step can upset a later check.
 */
#include "server/ServiceFixture.h"

namespace server {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Ann has invited Bob and Cyd.
class RoomsTest : public ServiceFixture {
 protected:
  void SetUp() override {
    const Json invitation = {
        {"id", ann.id}, {"ids", bob.id + ";" + cyd.id}, {"bots", "1"}, {"world", "Region_001"}};
    // The room goes by its owner's id, so later requests name ann.id as the room.
    EXPECT_EQ(Ask(ann, "CreateInvitation", invitation, "RoomId")["id"], ann.id);
    Tell(ann, "CreateRoom", {{"id", ann.id}, {"nombre", "Ann"}});
  }

  Json Invitations(Device& guest) {
    return Ask(guest, "GetInvitations", {{"id", guest.id}}, "Invitations")["rows"];
  }

  // The invitation is deleted whatever the answer was; the result speaks for the join or refusal
  // alone.
  bool Respond(Device& guest, const char* request) {
    const bool served = Tell(guest, request, {{"id", guest.id}, {"nombre", "Guest"}, {"room", ann.id}});
    Tell(guest, "DeleteInvitationGame", {{"id", ann.id}, {"friend", guest.id}});
    return served;
  }

  void Gather() {
    Respond(bob, "JoinRoom");
    Respond(cyd, "JoinRoom");
    ForgetEvents();
  }

  bool Ready(Device& device) {
    return Tell(device, "SendPlayerData",
                {{"id", device.id}, {"nombre", "N"}, {"color", "2"}, {"ready", "True"}, {"room", ann.id}});
  }
};

TEST_F(RoomsTest, TheOwnerHearsEachAnswerOnceAndOnlyMembersHearTheRows) {
  EXPECT_EQ(
      Invitations(bob),
      Json::array({{{"private_id", ann.id}, {"nickname", "Ann"}, {"bots", 1}, {"world", "Region_001"}}}));
  // The second round repeats both answers after the first has deleted the invitations.
  for (int twice = 0; twice < 2; ++twice) {
    Respond(bob, "JoinRoom");
    Respond(cyd, "RefuseRoom");
  }
  EXPECT_EQ(ann.Take("PlayerConnected")["nombre"], "Guest");
  EXPECT_EQ(ann.Take("PlayerReject")["nombre"], "Guest");
  EXPECT_THAT(Invitations(bob), IsEmpty());

  // Cyd refused and so is no member, who can neither send a row nor leave.
  EXPECT_FALSE(Ready(cyd));
  EXPECT_FALSE(Tell(cyd, "PlayerLeft", {{"id", cyd.id}, {"room", ann.id}}));
  Ready(bob);
  const Json row = {{"id", bob.id}, {"nombre", "N"}, {"color", "2"}, {"ready", "True"}};
  EXPECT_EQ(ann.Take("UpdatePlayerData"), row);
  EXPECT_EQ(bob.Take("UpdatePlayerData"), row);
  EXPECT_THAT(cyd.events, IsEmpty());
}

TEST_F(RoomsTest, NobodyGetsInWithoutAnInvitation) {
  Device& dee = Player("Dee");
  EXPECT_FALSE(Respond(dee, "JoinRoom"));
  EXPECT_FALSE(Respond(dee, "RefuseRoom"));
  EXPECT_THAT(ann.events, IsEmpty());

  Tell(ann, "DeleteInvitation", {{"id", ann.id}});
  EXPECT_THAT(Invitations(bob), IsEmpty());
  EXPECT_FALSE(Respond(bob, "JoinRoom"));
  // A guest who comes too late gets the same event as when the owner closes the room.
  EXPECT_EQ(bob.Take("PlayerLeft")["id"], ann.id);
}

TEST_F(RoomsTest, AGuestLeavesAloneButTheOwnerClosesTheRoom) {
  Gather();
  Tell(cyd, "PlayerLeft", {{"id", cyd.id}, {"room", ann.id}});
  EXPECT_EQ(bob.Take("PlayerLeft")["id"], cyd.id);
  Tell(ann, "PlayerLeft", {{"id", ann.id}, {"room", ann.id}});
  EXPECT_EQ(bob.Take("PlayerLeft")["id"], ann.id);
  EXPECT_FALSE(Ready(bob));
}

TEST_F(RoomsTest, AnOwnerWhoDropsLeavesNoInvitationBehind) {
  Respond(bob, "JoinRoom");
  Disconnect(ann);
  EXPECT_EQ(bob.Take("PlayerLeft")["id"], ann.id);
  EXPECT_THAT(Invitations(cyd), IsEmpty());
}

TEST_F(RoomsTest, MembersHaveAMomentToReconnect) {
  Gather();
  Disconnect(bob);
  Disconnect(cyd);
  Pass(2s);
  Device& bobAgain = Connect("Bob");
  // Ann's row reaches Bob's new connection without another join, so the membership outlived the
  // old one.
  Ready(ann);
  bobAgain.Take("UpdatePlayerData");
  Pass(1min);
  EXPECT_EQ(bobAgain.Take("PlayerLeft")["id"], cyd.id);
  EXPECT_THAT(bobAgain.events, IsEmpty());
}

TEST_F(RoomsTest, ARemovedAccountHasRefused) {
  Tell(bob, "RemoveAccount", {{"friend", bob.id}, {"player", ""}});
  // Bob never answered, so this name comes from the account; Respond would have sent "Guest".
  EXPECT_EQ(ann.Take("PlayerReject")["nombre"], "Bob");
}

TEST_F(RoomsTest, TheMatchIdReachesAGuestWhoWasAwayAndEndsTheRoom) {
  Gather();
  Disconnect(cyd);
  const Json match = {{"data", "r"}, {"turno", ann.id}, {"version", "-1"},
                      {"fecha", ""}, {"owner", ann.id}, {"ids", bob.id + ";" + cyd.id + ";" + ann.id}};
  const Json id = Ask(ann, "CreateMatch", match, "NewMatch")["id"];
  // Creating the same match again yields the first one's id, not a second match.
  EXPECT_EQ(Ask(ann, "CreateMatch", match, "NewMatch")["id"], id);
  EXPECT_FALSE(Tell(bob, "SendMatchId", {{"id", bob.id}, {"matchId", id.dump()}, {"room", ann.id}}));
  Tell(ann, "SendMatchId", {{"id", ann.id}, {"matchId", id.dump()}, {"room", ann.id}});

  const Json news = {{"matchId", id}, {"current", ann.id}};
  EXPECT_EQ(bob.Take("ReciveMatchId"), news);
  // Joining the match settles the news for Bob. Cyd hasn't joined, and so still gets it on
  // connecting 20 seconds later.
  Tell(bob, "CreateUserInMatch", {{"id", bob.id}, {"match_id", id.dump()}, {"inGameId", bob.id}});
  Pass(20s);
  EXPECT_EQ(Connect("Cyd").Take("ReciveMatchId"), news);
  EXPECT_THAT(Connect("Bob").events, IsEmpty());
  EXPECT_THAT(bob.events, IsEmpty());
}

}  // namespace
}  // namespace server
