#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/resource.h>

#include <climits>
#include <csignal>

#include "server/ServiceFixture.h"

namespace server {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// Ann owns a match with Bob, Cyd and a bot, and has made its first upload.
class MatchesTest : public ServiceFixture {
 protected:
  void SetUp() override {
    id = Ask(ann, "CreateMatch", Creation("dealt"), "NewMatch")["id"].dump();
    ASSERT_TRUE(Upload(ann, ann.id, 0));
  }

  Json Creation(const std::string& record) {
    return {{"data", record}, {"turno", ann.id}, {"version", "-1"},
            {"fecha", ""},    {"owner", ann.id}, {"ids", bob.id + ";" + cyd.id + ";" + ann.id}};
  }

  Json Update(const std::string& turn, int version, const std::string& record = "record") {
    return {
        {"data", record}, {"turno", turn}, {"version", std::to_string(version)}, {"fecha", ""}, {"id", id}};
  }

  bool Upload(Device& device, const std::string& turn, int version) {
    const bool taken = Tell(device, "UpdateMatch", Update(turn, version));
    ForgetEvents();
    return taken;
  }

  Json Get(Device& device, int version = -2) {
    return Ask(device, "GetMatch", {{"id", id}, {"version", std::to_string(version)}}, "Match")["rows"];
  }

  std::vector<std::string> Humans(Device& device) {
    return Column(Ask(device, "CheckBots", {{"id", id}}, "CheckBots")["rows"], "InGameId");
  }

  std::string id;
};

TEST_F(MatchesTest, AnUploadReachesEveryParticipantButOnlyOnceItIsCommitted) {
  Device& dee = Player("Dee");
  service->Serve(ann, Json::array({"UpdateMatch", Update(bob.id, 1, "{@_@a@_@:1}")}).dump(), now);
  EXPECT_THAT(bob.events, IsEmpty());
  service->Commit();

  const Json rows = {{"version", 1}, {"Data", "{@_@a@_@:1}"}, {"turno", bob.id}, {"Owner", ann.id}};
  for (Device* device : {&ann, &bob, &cyd}) EXPECT_EQ(device->Take("Match")["rows"], rows);
  EXPECT_THAT(dee.events, IsEmpty());
  EXPECT_EQ(Get(cyd, 1), rows);
}

TEST_F(MatchesTest, AnUploadThatCannotBeStoredIsNeverAnnounced) {
  rlimit allowed{};
  getrlimit(RLIMIT_FSIZE, &allowed);
  const rlimit fullDisk{0, allowed.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  Tell(ann, "UpdateMatch", Update(bob.id, 1, "lost"));
  setrlimit(RLIMIT_FSIZE, &allowed);
  EXPECT_THAT(bob.events, IsEmpty());

  Tell(ann, "UpdateMatch", Update(bob.id, 1, "kept"));
  EXPECT_EQ(bob.Take("Match")["rows"]["Data"], "kept");
}

TEST_F(MatchesTest, OnlyANewerVersionFromTheAwaitedDeviceIsTaken) {
  EXPECT_FALSE(Upload(bob, cyd.id, 1));
  EXPECT_FALSE(Upload(ann, bob.id, 0));
  EXPECT_TRUE(Upload(ann, bob.id, 1));
  EXPECT_FALSE(Upload(ann, cyd.id, 2)) << "the owner can't play a human's turn";
  EXPECT_TRUE(Upload(bob, "bot_2", 2));
  EXPECT_FALSE(Upload(bob, ann.id, 3)) << "only the owner plays the bots";
  EXPECT_TRUE(Upload(ann, ann.id, 3));

  EXPECT_EQ(Ask(ann, "UpdateMatch", Update(ann.id, 3), "Match")["rows"]["version"], 3)
      << "a repeat gets its echo";
  EXPECT_THAT(bob.events, IsEmpty());
}

// A version out of step would leave the others no next one to send, or none that their devices follow.
TEST_F(MatchesTest, AnUploadIsTheMatchsNextVersionAndAMatchBeginsAtTheFirst) {
  for (const int version : {2, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(version);
    EXPECT_EQ(Ask(ann, "UpdateMatch", Update(bob.id, version), "Match")["rows"]["version"], 0);
  }
  EXPECT_TRUE(Upload(ann, bob.id, 1));
  EXPECT_TRUE(Upload(bob, cyd.id, 2)) << "the next player can go on";

  for (const char* version : {"2147483647", "0", "-2"}) {
    SCOPED_TRACE(version);
    Json creation = Creation(std::string("out of step at ") + version);
    creation["version"] = version;
    EXPECT_FALSE(Tell(ann, "CreateMatch", creation));
    EXPECT_THAT(ann.events, IsEmpty());
  }
}

TEST_F(MatchesTest, AnOutsiderIsAnsweredAndLearnsNothing) {
  Device& dee = Player("Dee");
  const Json nothing = {{"version", -1}, {"Data", ""}, {"turno", ""}, {"Owner", ""}};
  EXPECT_FALSE(Tell(dee, "CreateUserInMatch", {{"id", dee.id}, {"match_id", id}, {"inGameId", dee.id}}));
  EXPECT_EQ(Get(dee), nothing);
  EXPECT_EQ(Ask(dee, "CheckBots", {{"id", id}}, "Match")["rows"], nothing);
  EXPECT_EQ(Ask(dee, "UpdateMatch", Update(dee.id, 9), "Match")["rows"], nothing);
  Ask(dee, "GetAllMatches", {{"id", dee.id}}, "MatchesEnd");
  EXPECT_THAT(Humans(ann), ElementsAre(bob.id, cyd.id, ann.id));
}

// A device that sends the turns it kept from its menu has no match open to tie a refusal to.
TEST_F(MatchesTest, ARefusalNamesTheMatchThatWasAskedFor) {
  Device& dee = Player("Dee");
  const std::string gone = "9999";
  const struct {
    Device* device;
    const char* request;
    const std::string* match;
  } refused[] = {{&dee, "UpdateMatch", &id},   {&dee, "GetMatch", &id},   {&dee, "CheckBots", &id},
                 {&bob, "UpdateMatch", &gone}, {&bob, "GetMatch", &gone}, {&bob, "CheckBots", &gone}};
  for (const auto& [device, request, match] : refused) {
    SCOPED_TRACE(fmt::format("{} {}", request, *match));
    Json asked = Update(device->id, 9);
    asked["id"] = *match;
    const Json answer = Ask(*device, request, asked, "Match");
    EXPECT_EQ(answer["rows"]["version"], -1);
    EXPECT_EQ(answer.value("id", Json()), std::stoi(*match));
    EXPECT_EQ(answer.value("player", Json()), device->id);
  }
}

// A device that kept a turn learns from the refusal whether it counted: the last version taken from that
// player there, even once the match has gone.
TEST_F(MatchesTest, ARefusalSaysTheLastVersionThatItTookFromThePlayer) {
  const auto taken = [this](Device& device) {
    return Ask(device, "UpdateMatch", Update(device.id, 9), "Match").value("taken", Json());
  };
  Upload(ann, bob.id, 1);
  Upload(bob, cyd.id, 2);
  Pass(kAbandonAfter);
  EXPECT_EQ(taken(cyd), Json()) << "it never took one from Cyd";
  Upload(ann, bob.id, 3);
  Pass(kAbandonAfter);
  EXPECT_EQ(taken(bob), 2);

  // The seat that Ann's device plays for Bob wins.
  Upload(ann, bob.id, 4);
  Get(ann, 4);
  Pass(1h);
  ASSERT_EQ(Get(ann)["Data"], "") << "the match is still there";
  EXPECT_EQ(taken(bob), 2);
  EXPECT_EQ(taken(ann), 4);
  EXPECT_EQ(taken(Player("Dee")), Json());
}

TEST_F(MatchesTest, TheListingNamesTheOthersInTheOrderOfTheRecordsSeats) {
  const std::string record = fmt::format("next {} seats {} {} {}", ann.id, cyd.id, ann.id, bob.id);
  Tell(ann, "UpdateMatch", Update(bob.id, 1, record));
  Tell(ann, "CreateMatch", Creation("another"));
  ForgetEvents();
  Get(bob);

  const Json first = Ask(bob, "GetAllMatches", {{"id", bob.id}}, "Matches");
  EXPECT_EQ(first["rows"]["data"], Json({{"Data", record}, {"private_id", std::stoi(id)}}));
  EXPECT_THAT(Column(first["rows"]["names"], "nickname"), ElementsAre("Cyd", "Ann"));
  EXPECT_EQ(first["last"], false);
  EXPECT_EQ(bob.Take("Matches")["last"], true);
  bob.Take("MatchesEnd");
}

TEST_F(MatchesTest, EachAwaitedDeviceGetsItsFullTimeAndTheNextHumanInheritsTheMatch) {
  Upload(ann, bob.id, 1);
  Pass(kAbandonAfter - 1s);
  EXPECT_THAT(Humans(cyd), SizeIs(3));
  Pass(1s);
  Pass(kAbandonAfter - 1s);
  EXPECT_THAT(Humans(cyd), ElementsAre(cyd.id, ann.id));
  EXPECT_FALSE(Upload(bob, cyd.id, 2));

  Pass(1s);
  EXPECT_EQ(Get(cyd)["Owner"], cyd.id);
  EXPECT_TRUE(Upload(cyd, cyd.id, 2));
  Pass(kAbandonAfter);
  EXPECT_EQ(Get(cyd)["Data"], "");
}

// What a device has sent in time is read before its seat is ruled on, but unread input holds the seat only a
// few seconds past its time, and the seats that it holds keep no other match waiting.
TEST_F(MatchesTest, UnreadInputHoldsASeatOnlyBrieflyAndHoldsUpNoOtherMatch) {
  Device& dee = Player("Dee");
  for (int owner = 0; owner < 4; ++owner) {
    Device& other = Player(fmt::format("Owner{}", owner));
    for (int match = 0; match < 25; ++match) {
      const Json creation = {{"data", fmt::format("{} {}", owner, match)},
                             {"turno", dee.id},
                             {"version", "-1"},
                             {"fecha", ""},
                             {"owner", other.id},
                             {"ids", dee.id + ";" + other.id}};
      ASSERT_TRUE(Tell(other, "CreateMatch", creation));
    }
  }
  Pass(1s);
  Upload(ann, bob.id, 1);
  dee.behind = true;
  const auto deeSeats = [&] {
    return Ask(dee, "GetAllMatches", {{"id", dee.id}}, "Matches")["rows"]["data"]["private_id"];
  };

  Pass(kAbandonAfter);
  EXPECT_THAT(Humans(cyd), ElementsAre(cyd.id, ann.id)) << "Bob's seat waits for Dee's";
  ForgetEvents();
  Pass(1s);
  EXPECT_FALSE(deeSeats().is_null()) << "what Dee sent in time may still be read";
  ForgetEvents();
  Pass(3s);
  Pass(200ms);
  Ask(dee, "GetAllMatches", {{"id", dee.id}}, "MatchesEnd");
}

// The server's clock stops with it: a seat that awaited a stopped server has as long after it starts again.
TEST_F(MatchesTest, TheTimeTheServerWasDownCountsAgainstNoSeat) {
  Upload(ann, bob.id, 1);
  Pass(kAbandonAfter - 1h);
  service.reset();
  now += 5h;
  service.emplace(folder / "test.db", kAbandonAfter);
  Pass(200ms);
  Pass(1h - 2s);
  EXPECT_THAT(Humans(cyd), SizeIs(3));
  Pass(2s);
  EXPECT_THAT(Humans(cyd), ElementsAre(cyd.id, ann.id));

  // So is the time it couldn't write, which it can't tell from a restart.
  Pass(kAbandonAfter - 1h);
  rlimit allowed{};
  getrlimit(RLIMIT_FSIZE, &allowed);
  const rlimit fullDisk{0, allowed.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  Pass(5h);
  setrlimit(RLIMIT_FSIZE, &allowed);
  Pass(200ms);
  EXPECT_THAT(Humans(cyd), ElementsAre(cyd.id, ann.id));
  Pass(1h);
  EXPECT_THAT(Humans(cyd), ElementsAre(cyd.id));
}

// A refusal tells a device of the last turn taken from its player only while the device may still be keeping
// it: not once the player has had the record that ended the match, which settles every turn before it.
TEST_F(MatchesTest, ATakenTurnIsForgottenOnceItsPlayerHasSeenTheMatchEnd) {
  const auto taken = [this](Device& device) {
    return Ask(device, "UpdateMatch", Update(device.id, 9), "Match").value("taken", Json());
  };
  Upload(ann, bob.id, 1);
  Upload(bob, cyd.id, 2);
  Upload(cyd, cyd.id, 3);
  Get(ann, 3);
  Get(bob, 3);
  Pass(1h);
  ASSERT_EQ(Get(ann)["Data"], "") << "the match is still there";
  EXPECT_EQ(taken(ann), Json());
  EXPECT_EQ(taken(bob), Json());
  EXPECT_EQ(taken(cyd), 3) << "its echo may never have reached Cyd's device";
}

TEST_F(MatchesTest, ARemovedOwnerIsOutAtOnce) {
  EXPECT_EQ(Get(cyd)["Owner"], ann.id);
  Tell(ann, "RemoveAccount", {{"friend", ann.id}, {"player", ""}});
  EXPECT_THAT(Humans(cyd), ElementsAre(bob.id, cyd.id));
  EXPECT_EQ(Get(cyd)["Owner"], bob.id);
  EXPECT_TRUE(Upload(bob, bob.id, 1));
}

TEST_F(MatchesTest, AFinishedMatchStaysUntilEveryoneHasHadItsLastRecord) {
  Upload(ann, bob.id, 1);
  Upload(bob, bob.id, 2);
  EXPECT_FALSE(Upload(bob, cyd.id, 3));
  Get(ann, 2);
  Get(cyd, 1);
  Pass(1h);
  EXPECT_EQ(Get(cyd, 2)["version"], 2);
  Pass(1h);
  EXPECT_EQ(Get(cyd)["Data"], "");
}

TEST_F(MatchesTest, AFinishedMatchDoesNotWaitForEver) {
  Upload(ann, ann.id, 1);
  Pass(kAbandonAfter);
  Pass(1h);
  Ask(ann, "GetAllMatches", {{"id", ann.id}}, "MatchesEnd");
}

TEST_F(MatchesTest, APlayerCanNeitherFillTheServerNorCrowdOutAnothersMatch) {
  Get(bob);
  int made = 0;
  while (made < 1000 && Tell(ann, "CreateMatch", Creation(std::to_string(made)))) ++made;
  EXPECT_LT(made, 100);
  EXPECT_EQ(Ask(bob, "GetAllMatches", {{"id", bob.id}}, "Matches")["rows"]["data"]["private_id"].dump(), id);
}

// A second upload that keeps the turn ends a match at once, and it stays until Bob has had its end.
TEST_F(MatchesTest, MatchesThatEndedStillCountAgainstTheirOwner) {
  int made = 0;
  for (; made < 100 && Tell(ann, "CreateMatch", Creation("ended " + std::to_string(made))); ++made) {
    id = ann.Take("NewMatch")["id"].dump();
    ASSERT_TRUE(Upload(ann, ann.id, 0));
    ASSERT_TRUE(Upload(ann, ann.id, 1));
  }
  EXPECT_LT(made, 100);

  // What a leaving owner leaves to those who never joined doesn't count against them.
  Tell(ann, "RemoveAccount", {{"friend", ann.id}, {"player", ""}});
  EXPECT_TRUE(Tell(bob, "CreateMatch",
                   {{"data", "Bob's own"},
                    {"turno", bob.id},
                    {"version", "-1"},
                    {"fecha", ""},
                    {"owner", bob.id},
                    {"ids", bob.id + ";" + cyd.id}}));
}

// Bob has joined the fixture's match; a throwaway owner names him in a thousand others, then in a hundred
// thousand.
TEST_F(MatchesTest, WhatOthersNameAPlayerInCostsHisRequestsNothing) {
  Get(bob);
  SQLite::Database attacker((folder / "test.db").string(), SQLite::OPEN_READWRITE);
  attacker.exec("INSERT INTO players (id, nickname) VALUES ('THROWAWAY', 'Throwaway')");
  const auto nameBobIn = [&](int from, int to) {
    attacker.exec(fmt::format(R"(
        BEGIN;
        WITH RECURSIVE n(i) AS (SELECT {0} UNION ALL SELECT i + 1 FROM n WHERE i < {1})
        INSERT INTO matches (id, owner, turn, version, uploads, finished, waiting_since)
          SELECT i, 'THROWAWAY', 'THROWAWAY', 1, 2, i % 2, {2} FROM n;
        INSERT INTO records SELECT id, 'spam' FROM matches WHERE id >= {0};
        INSERT INTO participants SELECT id, '{3}', 0, 0, 0 FROM matches WHERE id >= {0};
        INSERT INTO participants SELECT id, 'THROWAWAY', 1, 1, 0 FROM matches WHERE id >= {0};
        COMMIT;)",
                              from, to, now.time_since_epoch().count(), bob.id));
  };
  service->CountStorageSteps();
  // Listing his matches, resuming one, and connecting, which looks for a match to tell him of.
  const auto cost = [&] {
    const int64_t before = service->StorageSteps();
    EXPECT_TRUE(service->Serve(bob, Json::array({"GetAllMatches", {{"id", bob.id}}}).dump(), now));
    EXPECT_TRUE(service->Serve(bob, Json::array({"Load", {{"friend", bob.id}, {"player", ""}}}).dump(), now));
    Device& tablet = devices.emplace_back();
    tablet.keyHash = Hash("Bob");
    EXPECT_TRUE(service->Connect(tablet, now));
    service->Commit();
    bob.events.clear();
    return service->StorageSteps() - before;
  };
  nameBobIn(1'000, 2'000);
  const int64_t named1000 = cost();
  nameBobIn(2'001, 101'000);
  EXPECT_LT(cost(), 2 * named1000);

  const Json listed = Ask(bob, "GetAllMatches", {{"id", bob.id}}, "Matches")["rows"]["data"];
  EXPECT_EQ(listed["private_id"].dump(), id) << "his own match comes first";
}

}  // namespace
}  // namespace server
